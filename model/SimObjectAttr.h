#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/constants/AttributeIndex.h"
#include "attributes/kinds/ColorAttributeData.h"

#include <string>

// The attribute classes that the object base knows by name. Every object
// has ObjectColor; classes that can be switched off or hidden add Enabled or
// Visible themselves, with the default that suits them.
namespace SimObjectAttr {

struct ObjectColor : AttrWithDefault<AttributeImpl<ObjectColor, ColorAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    // Value and default start as copies of the built-in mid grey.
    ObjectColor();
    // (0.5, 0.5, 0.5, 1), made once and kept until exit.
    static const ColorAttributeData& S_GetBuiltInDefault();

    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrObjectColor";
    static inline const std::string kTitleContext = "ctxAttributeGeneral";
    static inline const std::string kTitle = "Colour";
};

struct Enabled : AttributeImpl<Enabled, BoolAttributeData> {
    using AttributeImpl::AttributeImpl;
    explicit Enabled(bool value = true) : AttributeImpl(BoolAttributeData(value)) {}

    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrEnabled";
    static inline const std::string kTitleContext = "ctxAttributeGeneral";
    static inline const std::string kTitle = "Enabled";
};

struct Visible : AttributeImpl<Visible, BoolAttributeData> {
    using AttributeImpl::AttributeImpl;
    explicit Visible(bool value = true) : AttributeImpl(BoolAttributeData(value)) {}

    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrVisible";
    static inline const std::string kTitleContext = "ctxAttributeGeneral";
    static inline const std::string kTitle = "Visibility";
};

}  // namespace SimObjectAttr
