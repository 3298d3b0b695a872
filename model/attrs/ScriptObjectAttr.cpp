#include "model/attrs/ScriptObjectAttr.h"

#include "attributes/SingleValueAttributeData.h"
#include "attributes/TextDocumentAttributeData.h"

PX_DEFINE_ATTRIBUTE(ScriptObjectAttr, Notes, "AttrScriptNotes", "ctxAttributeGeneral", "Notes")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(ScriptObjectAttr, SourceCode, "AttrScriptSourceCode", "ctxScriptObject",
                                       "Script")
