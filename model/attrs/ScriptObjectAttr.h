#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of script objects. The object class gives the source
// code its starting text.
namespace ScriptObjectAttr {

PX_ATTRIBUTE(Notes, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(SourceCode, TextDocumentAttributeData, Saved);

}  // namespace ScriptObjectAttr
