#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of every project object. Every object has ObjectColor;
// classes that can be switched off or hidden add Enabled or Visible (groups and
// map queries add Visible as false).
namespace SimObjectAttr {

PX_ATTRIBUTE_WITH_DEFAULT(Enabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ObjectColor, ColorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(Visible, BoolAttributeData, Saved);

}  // namespace SimObjectAttr
