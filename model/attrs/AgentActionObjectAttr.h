#pragma once

#include "attributes/AttributeImpl.h"

// The attribute class of named agent actions.
namespace AgentActionObjectAttr {

PX_ATTRIBUTE_DESCRIPTION(LocalAction);

}  // namespace AgentActionObjectAttr
