#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/BookmarkEnums.h"

// The attribute classes of bookmarks: each group of view settings has a switch
// that says whether the bookmark applies it.
namespace BookmarkAttr {

PX_ATTRIBUTE_WITH_DEFAULT(AgentAnimated, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(AgentHideOnHiddenFloors, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(AgentScaleAvatarsByRadius, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(AgentShowCustomAvatars, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ApplyAgentAppearance, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ApplyDecorationAppearance, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ApplyGeometryAppearance, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ApplyGrid, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ApplyObjectAppearance, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ApplyObjectVisibility, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ApplyOverlayAppearance, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ApplySimulationTime, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ApplyViewpoint, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(CameraObject, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ChangeSectionBox, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DecorationCordonDirection, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DecorationDirectionArrow, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DecorationGate, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DecorationGoalLine, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DecorationPortalStartAngle, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DecorationPriorityFlow, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DecorationServerEntryArrow, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DecorationServerExitArrow, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(EnableSectionBox, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(GeometryShowDrawLayerTitles, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(GeometryShowGeometryEdges, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(GeometryShowSelectionHighlights, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(Notes, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ObjectRenderType, EnumAttributeData<BookmarkEnums::ObjectRenderType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ObjectVisibilityMode, EnumAttributeData<BookmarkEnums::ObjectVisibilityMode>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(OverlayCurrentTime, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(OverlayFrameRate, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(OverlayMapLegend, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(OverlayMapTitle, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(OverlayReferenceAxis, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(OverlaySelection, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(OverlayVisiblePopulation, BoolAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(SectionBox);
PX_ATTRIBUTE_WITH_DEFAULT(ShowGrid, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ShowSectionBoxOutline, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(SimulationTime, IntAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(Viewpoint);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(VisibilityObjects, GlobalIDVectorAttributeData, Saved);

}  // namespace BookmarkAttr
