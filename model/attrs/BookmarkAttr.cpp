#include "model/attrs/BookmarkAttr.h"
#include "attributes/VectorAttributeData.h"
#include "model/ObjectFilter.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, AgentAnimated, "AttrBookmarkAgentAnimated", "ctxBookmark",
                                 "Use Animated Avatars", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, AgentHideOnHiddenFloors, "AttrBookmarkAgentHideOnHiddenFloors",
                                 "ctxBookmark", "Hide Agents on Hidden Floors", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, AgentScaleAvatarsByRadius, "AttrBookmarkAgentScaleAvatarsByRadius",
                                 "ctxBookmark", "Scale Avatars by Radius", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, AgentShowCustomAvatars, "AttrBookmarkAgentShowCustomAvatars",
                                 "ctxBookmark", "Use Custom Avatars", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ApplyAgentAppearance, "AttrBookmarkApplyAgentAppearance", "ctxBookmark",
                                 "Apply Agent Appearance", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ApplyDecorationAppearance, "AttrBookmarkApplyDecorationAppearance",
                                 "ctxBookmark", "Apply Decoration Appearance", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ApplyGeometryAppearance, "AttrBookmarkApplyGeometryAppearance",
                                 "ctxBookmark", "Apply Geometry Appearance", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ApplyGrid, "AttrBookmarkApplyGrid", "ctxBookmark", "Apply Grid", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ApplyObjectAppearance, "AttrBookmarkApplyObjectAppearance",
                                 "ctxBookmark", "Apply Render Type", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ApplyObjectVisibility, "AttrBookmarkApplyObjectVisibility",
                                 "ctxBookmark", "Apply Object Visibility", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ApplyOverlayAppearance, "AttrBookmarkApplyOverlayAppearance",
                                 "ctxBookmark", "Apply Overlay Appearance", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ApplySimulationTime, "AttrBookmarkApplySimulationTime", "ctxBookmark",
                                 "Apply Simulation Time", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ApplyViewpoint, "AttrBookmarkApplyViewpoint", "ctxBookmark",
                                 "Apply Viewpoint", false)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(BookmarkAttr, CameraObject, "AttrBookmarkCameraObject", "ctxDefault", "Camera",
                                       (std::make_shared<IsObjectOfType<8>>()))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ChangeSectionBox, "AttrBookmarkChangeSectionBox", "ctxBookmark",
                                 "Change Section Box", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, DecorationCordonDirection, "AttrBookmarkDecorationCordonDirection",
                                 "ctxBookmark", "Draw Cordon Direction", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, DecorationDirectionArrow, "AttrBookmarkDecorationDirectionArrow",
                                 "ctxBookmark", "Draw Direction Arrow", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, DecorationGate, "AttrBookmarkDecorationGate", "ctxBookmark", "Draw Gate",
                                 true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, DecorationGoalLine, "AttrBookmarkDecorationGoalLine", "ctxBookmark",
                                 "Draw Goal Line", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, DecorationPortalStartAngle, "AttrBookmarkDecorationPortalStartAngle",
                                 "ctxBookmark", "Draw Portal Start Angle", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, DecorationPriorityFlow, "AttrBookmarkDecorationPriorityFlow",
                                 "ctxBookmark", "Draw Priority Flow", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, DecorationServerEntryArrow, "AttrBookmarkDecorationServerEntryArrow",
                                 "ctxBookmark", "Draw Server Entry Arrow", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, DecorationServerExitArrow, "AttrBookmarkDecorationServerExitArrow",
                                 "ctxBookmark", "Draw Server Exit Arrow", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, EnableSectionBox, "AttrBookmarkEnableSectionBox", "ctxBookmark",
                                 "Enable Section Box", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, GeometryShowDrawLayerTitles, "AttrBookmarkGeometryShowDrawLayerTitles",
                                 "ctxBookmark", "Drawing Layer Titles", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, GeometryShowGeometryEdges, "AttrBookmarkGeometryShowGeometryEdges",
                                 "ctxBookmark", "Geometry Edges", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, GeometryShowSelectionHighlights,
                                 "AttrBookmarkGeometryShowSelectionHighlights", "ctxBookmark", "Selection Highlights",
                                 true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, Notes, "AttrBookmarkNotes", "ctxAttributeGeneral", "Notes", "")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ObjectRenderType, "AttrBookmarkObjectRenderType", "ctxBookmark",
                                 "Render Type", BookmarkEnums::ObjectRenderShaded)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ObjectVisibilityMode, "AttrBookmarkObjectVisibilityMode", "ctxBookmark",
                                 "Object Visibility Mode", BookmarkEnums::ObjectVisibilityModeShowAllExcept)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, OverlayCurrentTime, "AttrBookmarkOverlayCurrentTime", "ctxBookmark",
                                 "Overlay Current Time", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, OverlayFrameRate, "AttrBookmarkOverlayFrameRate", "ctxBookmark",
                                 "Overlay Frame Rate", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, OverlayMapLegend, "AttrBookmarkOverlayMapLegend", "ctxBookmark",
                                 "Overlay Map Legend", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, OverlayMapTitle, "AttrBookmarkOverlayMapTitle", "ctxBookmark",
                                 "Overlay Map Title", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, OverlayReferenceAxis, "AttrBookmarkOverlayReferenceAxis", "ctxBookmark",
                                 "Overlay Reference Axis", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, OverlaySelection, "AttrBookmarkOverlaySelection", "ctxBookmark",
                                 "Overlay Selection", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, OverlayVisiblePopulation, "AttrBookmarkOverlayVisiblePopulation",
                                 "ctxBookmark", "Overlay Visible Population", false)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(BookmarkAttr, SectionBox, "AttrBookmarkSectionBox", "ctxBookmark", "Section Box")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ShowGrid, "AttrBookmarkShowGrid", "ctxBookmark", "Show Grid", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, ShowSectionBoxOutline, "AttrBookmarkShowSectionBoxOutline",
                                 "ctxBookmark", "Show Section Box Outline", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BookmarkAttr, SimulationTime, "AttrBookmarkSimulationTime", "ctxBookmark",
                                 "Simulation Time", 0)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(BookmarkAttr, Viewpoint, "AttrBookmarkViewpoint", "ctxBookmark", "Viewpoint")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(BookmarkAttr, VisibilityObjects, "AttrBookmarkVisibilityObjects", "ctxBookmark",
                                "Visibility Objects",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsAllOf3<IsSceneObject, IsVisibleSupported, IsValidAndNot<IsObjectOfType<13>>>>>>("SceneObjects")))
