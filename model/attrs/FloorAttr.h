#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of floors: the connections the network keeps, never saved.
namespace FloorAttr {

PX_ATTRIBUTE(ConnectedIn, GlobalIDSetAttributeData, NotSaved);
PX_ATTRIBUTE(ConnectedOut, GlobalIDSetAttributeData, NotSaved);

}  // namespace FloorAttr
