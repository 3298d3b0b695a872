#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/DispatchEnums.h"

// The attribute classes of dispatches: source and sink servers and how agents
// are assigned to them.
namespace DispatchAttr {

PX_ATTRIBUTE_DESCRIPTION(ApproachWaitStyle);
PX_ATTRIBUTE_WITH_DEFAULT(AssignTypePrimary, EnumAttributeData<DispatchEnums::AssignType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(AssignTypeSecondary, EnumAttributeData<DispatchEnums::AssignType>, Saved);

// Servers only. Its issues explain that a dispatch without enabled sinks does
// nothing.
struct Sinks : AttrWithObjectFilter<AttributeImpl<Sinks, GlobalIDVectorAttributeData>> {
    using Base = AttrWithObjectFilter<AttributeImpl<Sinks, GlobalIDVectorAttributeData>>;
    Sinks();
    static const std::shared_ptr<ObjectFilter> kObjectFilter;
    PX_ATTRIBUTE_CLASS_MEMBERS(Sinks, Saved);

    std::string GetMissingValueText() const override;
    std::string GetIssueText5() const override;
    std::string GetIssueText6() const override;
};

PX_ATTRIBUTE_WITH_OBJECT_FILTER(Sources, GlobalIDVectorAttributeData, Saved);

}  // namespace DispatchAttr
