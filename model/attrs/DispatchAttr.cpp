#include "model/attrs/DispatchAttr.h"

#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "core/Translator.h"
#include "model/ObjectFilter.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(DispatchAttr, ApproachWaitStyle, "AttrDispatchApproachWaitStyle", "ctxDispatch",
                                "Wait Style")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DispatchAttr, AssignTypePrimary, "AttrDispatchAssignTypePrimary", "ctxDispatch",
                                 "Assign Type", DispatchEnums::DispatchAssignSmallestQueueSize)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(DispatchAttr, AssignTypeSecondary, "AttrDispatchAssignTypeSecondary", "ctxDispatch",
                                 "Secondary Assign Type", DispatchEnums::DispatchAssignSmallestDistance)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(DispatchAttr, Sinks, "AttrDispatchSinks", "ctxDispatch", "Sinks",
                                       (std::make_shared<IsObjectOfTypeAndSubtype<0, 20>>()))
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(DispatchAttr, Sources, "AttrDispatchSources", "ctxDispatch", "Sources",
                                       (std::make_shared<IsObjectOfTypeAndSubtype<0, 20>>()))

std::string DispatchAttr::Sinks::GetMissingValueText() const {
    return Translator::Translate("ctxDispatchIssue",
                                 "No chosen sink servers. Dispatches do nothing when no sink servers are chosen.");
}

std::string DispatchAttr::Sinks::GetIssueText5() const {
    return Translator::Translate("ctxDispatchIssue", "Only disabled servers are chosen");
}

std::string DispatchAttr::Sinks::GetIssueText6() const {
    return Translator::Translate("ctxDispatchIssue",
                                 "All chosen sink servers are disabled. Dispatches do nothing when no sink servers are "
                                 "chosen. Selected servers: ");
}
