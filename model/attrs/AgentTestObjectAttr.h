#pragma once

#include "attributes/AttributeImpl.h"

// The attribute class of named agent tests.
namespace AgentTestObjectAttr {

PX_ATTRIBUTE_DESCRIPTION(LocalTest);

}  // namespace AgentTestObjectAttr
