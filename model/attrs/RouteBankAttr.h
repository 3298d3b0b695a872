#pragma once

#include "attributes/AttributeImpl.h"

// The attribute class of route banks: their members.
namespace RouteBankAttr {

PX_ATTRIBUTE_DESCRIPTION(BaseMembers);

}  // namespace RouteBankAttr
