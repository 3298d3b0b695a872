#pragma once

#include "attributes/Attribute.h"

#include <memory>
#include <string>
#include <type_traits>

// The attribute class templates. One class per setting: a tag struct that
// derives from AttributeImpl<Tag, Data> (the value kind Data), optionally
// wrapped in AttrWithDefault, AttrWithObjectFilter or both, and that
// provides the class's start-up constants as static members:
//
//   struct Speed : AttrWithDefault<AttributeImpl<Speed, DoubleAttributeData>> {
//       using AttrWithDefault::AttrWithDefault;
//       static const int kAttributeID;          // index handed out at start-up
//       static const std::string kXmlName;      // "Attr..."
//       static const std::string kTitleContext; // translation context
//       static const std::string kTitle;        // English title
//   };
//
// An AttrWithObjectFilter tag also provides
//       static const std::shared_ptr<ObjectFilter> kObjectFilter;
//
// The wrappers add no state; each differs from what it wraps only in its
// traits object.

template <class X>
class AttributeTraits;

template <class Tag, class Data>
class AttributeImpl : public Attribute {
public:
    using TagType = Tag;
    using DataKind = Data;

    explicit AttributeImpl(const AttributeData& initial) : Attribute(initial) {}

    std::unique_ptr<Attribute> Clone() const override {
        static_assert(std::is_base_of_v<AttributeImpl, Tag>, "the tag is the most derived attribute class");
        return std::make_unique<Tag>(static_cast<const Tag&>(*this));
    }
    int GetID() const override { return Tag::kAttributeID; }
    const std::string& GetXmlName() const override { return Tag::kXmlName; }
    const std::string& GetContext() const override { return Tag::kTitleContext; }
    const std::string& GetTitle() const override { return Tag::kTitle; }
    const BaseAttributeTraits& GetTraits() const override {
        static const AttributeTraits<AttributeImpl> traits;
        return traits;
    }
};

template <class Base>
class AttrWithDefault : public Base {
public:
    using Base::Base;

    const BaseAttributeTraits& GetTraits() const override {
        static const AttributeTraits<AttrWithDefault> traits;
        return traits;
    }
};

template <class Base>
class AttrWithObjectFilter : public Base {
public:
    using Base::Base;

    const BaseAttributeTraits& GetTraits() const override {
        static const AttributeTraits<AttrWithObjectFilter> traits;
        return traits;
    }
};

template <class Tag, class Data>
class AttributeTraits<AttributeImpl<Tag, Data>> : public BaseAttributeTraits {
public:
    int GetID() const override { return Tag::kAttributeID; }
    const std::string& GetXmlName() const override { return Tag::kXmlName; }
    const std::string& GetContext() const override { return Tag::kTitleContext; }
    const std::string& GetTitle() const override { return Tag::kTitle; }
};

template <class Base>
class AttributeTraits<AttrWithDefault<Base>> : public AttributeTraits<Base> {};

template <class Base>
class AttributeTraits<AttrWithObjectFilter<Base>> : public AttributeTraits<Base> {
public:
    using Tag = typename Base::TagType;

    bool HasObjectFilter(int kind) const override { return kind == 1 && Tag::kObjectFilter != nullptr; }
    const std::shared_ptr<ObjectFilter>* GetObjectFilter(int kind) const override {
        // One more owner of the class's filter, made on the first call of any
        // kind and kept until exit.
        static const std::shared_ptr<ObjectFilter> filter = Tag::kObjectFilter;
        return kind == 1 ? &filter : nullptr;
    }
};
