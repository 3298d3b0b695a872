#pragma once

#include "attributes/Attribute.h"
#include "attributes/AttributeDataFwd.h"
#include "attributes/constants/AttributeIndex.h"

#include <cstdint>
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
// traits object. The attribute classes of the project objects are declared
// with the macros at the end of this file instead.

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

// --- Attribute classes of the project objects
//
// Each family of attribute classes (a holder: ServerAttr, BookmarkAttr...)
// is a namespace with one header and one source. The header declares every
// class in one line; the source defines its constants in one line. The
// constants are objects made before every other start-up object of the
// program (PX_ATTRIBUTE_CONSTANT), so they are ready for start-up code in
// any file, and the classes' members are compiled once, in the holder's
// source, not in every file that includes the header.
//
//   // model/attrs/ServerAttr.h
//   namespace ServerAttr {
//   PX_ATTRIBUTE(Floor, GlobalIDAttributeData, NotSaved);
//   PX_ATTRIBUTE_WITH_DEFAULT(CapacityCount, IntAttributeData, Saved);
//   }
//   // model/attrs/ServerAttr.cpp
//   PX_DEFINE_ATTRIBUTE(ServerAttr, Floor, "AttrServerFloor", "ctxDefault", "")
//   PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ServerAttr, CapacityCount, "AttrServerCapacityCount", "ctxServer",
//                                    "Capacity", 1)
//
// The forms:
//   PX_ATTRIBUTE                     no default constant; Name() starts from
//                                    an empty value of the kind
//   PX_ATTRIBUTE_WITH_DEFAULT        AttrWithDefault with kDefaultValue, made
//                                    from the definition's last arguments;
//                                    Name() starts from it
//   PX_ATTRIBUTE_WITH_DEFAULT_UNSET  AttrWithDefault whose object classes give
//                                    the value (no constant, no Name())
//   PX_ATTRIBUTE_WITH_OBJECT_FILTER  AttrWithObjectFilter with kObjectFilter,
//                                    made by the definition's last argument;
//                                    Name() starts from an empty value
//   PX_ATTRIBUTE_DESCRIPTION         only the index, key, context and title of
//                                    a class whose value kind or filter comes
//                                    later; it is no attribute class yet
// Every attribute class also has Name(const AttributeData& initial).
//
// Saved or NotSaved is declaration data: object classes add a NotSaved
// class with that flag (kDeclaredFlags). An untitled class has the context
// "ctxDefault" and the empty title.

// Start-up constants of the attribute classes: made after the logger and
// before every object of default priority, destroyed in reverse.
#define PX_ATTRIBUTE_CONSTANT __attribute__((init_priority(200)))

// The flags an object class adds an attribute class with.
struct AttributeDeclaration {
    static constexpr std::uint32_t Saved = 0;
    static constexpr std::uint32_t NotSaved = AttributeEnums::NotSaved;
};

#define PX_ATTRIBUTE_DESCRIPTION_MEMBERS      \
    static const AttributeIndex kAttributeID; \
    static const std::string kXmlName;        \
    static const std::string kTitleContext;   \
    static const std::string kTitle

#define PX_ATTRIBUTE_CLASS_MEMBERS(Name, Save)                                  \
    explicit Name(const AttributeData& initial);                                \
    ~Name() override;                                                           \
    static constexpr std::uint32_t kDeclaredFlags = AttributeDeclaration::Save; \
    PX_ATTRIBUTE_DESCRIPTION_MEMBERS

#define PX_ATTRIBUTE(Name, Data, Save)          \
    struct Name : AttributeImpl<Name, Data> {   \
        using Base = AttributeImpl<Name, Data>; \
        Name();                                 \
        PX_ATTRIBUTE_CLASS_MEMBERS(Name, Save); \
    }

#define PX_ATTRIBUTE_WITH_DEFAULT(Name, Data, Save)              \
    struct Name : AttrWithDefault<AttributeImpl<Name, Data>> {   \
        using Base = AttrWithDefault<AttributeImpl<Name, Data>>; \
        Name();                                                  \
        static const Data kDefaultValue;                         \
        PX_ATTRIBUTE_CLASS_MEMBERS(Name, Save);                  \
    }

#define PX_ATTRIBUTE_WITH_DEFAULT_UNSET(Name, Data, Save)        \
    struct Name : AttrWithDefault<AttributeImpl<Name, Data>> {   \
        using Base = AttrWithDefault<AttributeImpl<Name, Data>>; \
        PX_ATTRIBUTE_CLASS_MEMBERS(Name, Save);                  \
    }

#define PX_ATTRIBUTE_WITH_OBJECT_FILTER(Name, Data, Save)             \
    struct Name : AttrWithObjectFilter<AttributeImpl<Name, Data>> {   \
        using Base = AttrWithObjectFilter<AttributeImpl<Name, Data>>; \
        Name();                                                       \
        static const std::shared_ptr<ObjectFilter> kObjectFilter;     \
        PX_ATTRIBUTE_CLASS_MEMBERS(Name, Save);                       \
    }

#define PX_ATTRIBUTE_DESCRIPTION(Name)    \
    struct Name {                         \
        PX_ATTRIBUTE_DESCRIPTION_MEMBERS; \
    }

#define PX_DEFINE_ATTRIBUTE_DESCRIPTION(Holder, Name, key, context, title)         \
    const AttributeIndex Holder::Name::kAttributeID PX_ATTRIBUTE_CONSTANT;         \
    const std::string Holder::Name::kXmlName PX_ATTRIBUTE_CONSTANT = key;          \
    const std::string Holder::Name::kTitleContext PX_ATTRIBUTE_CONSTANT = context; \
    const std::string Holder::Name::kTitle PX_ATTRIBUTE_CONSTANT = title;

#define PX_DEFINE_ATTRIBUTE_CLASS(Holder, Name, key, context, title)    \
    PX_DEFINE_ATTRIBUTE_DESCRIPTION(Holder, Name, key, context, title)  \
    Holder::Name::Name(const AttributeData& initial) : Base(initial) {} \
    Holder::Name::~Name() = default;

#define PX_DEFINE_ATTRIBUTE(Holder, Name, key, context, title)   \
    PX_DEFINE_ATTRIBUTE_CLASS(Holder, Name, key, context, title) \
    Holder::Name::Name() : Base(DataKind()) {}

#define PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(Holder, Name, key, context, title, ...)                 \
    PX_DEFINE_ATTRIBUTE_CLASS(Holder, Name, key, context, title)                                 \
    const Holder::Name::DataKind Holder::Name::kDefaultValue PX_ATTRIBUTE_CONSTANT{__VA_ARGS__}; \
    Holder::Name::Name() : Base(kDefaultValue) {}

#define PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(Holder, Name, key, context, title) \
    PX_DEFINE_ATTRIBUTE_CLASS(Holder, Name, key, context, title)

#define PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(Holder, Name, key, context, title, filter)           \
    PX_DEFINE_ATTRIBUTE_CLASS(Holder, Name, key, context, title)                                    \
    const std::shared_ptr<ObjectFilter> Holder::Name::kObjectFilter PX_ATTRIBUTE_CONSTANT = filter; \
    Holder::Name::Name() : Base(DataKind()) {}
