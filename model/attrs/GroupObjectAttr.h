#pragma once

#include "attributes/AttributeImpl.h"

// The attribute class of the group base: a count raised by one on every change
// of the member list made on the group itself, never saved; objects that
// reference the group hear of each rise.
namespace GroupObjectAttr {

PX_ATTRIBUTE_WITH_DEFAULT(BaseMembersDirtyCount, IntAttributeData, NotSaved);

}  // namespace GroupObjectAttr
