#pragma once

#include "attributes/AttributeImpl.h"

// The attribute class of named triggers.
namespace TriggerObjectAttr {

PX_ATTRIBUTE_DESCRIPTION(LocalTrigger);

}  // namespace TriggerObjectAttr
