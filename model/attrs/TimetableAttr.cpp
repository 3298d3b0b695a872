#include "model/attrs/TimetableAttr.h"
#include "model/ObjectFilter.h"

#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/DateAttributeData.h"

PX_DEFINE_ATTRIBUTE(TimetableAttr, ActionEventData, "AttrTimetableActionEventData", "ctxTimetable", "Action Event Data")
PX_DEFINE_ATTRIBUTE(TimetableAttr, ActionEventFile, "AttrTimetableActionEventFile", "ctxTimetable", "Action Event File")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TimetableAttr, ActionEventStatus, "AttrTimetableActionEventStatus", "ctxTimetable",
                                 "Action Event Status", 0)
PX_DEFINE_ATTRIBUTE(TimetableAttr, ActionEventTimestamp, "AttrTimetableActionEventTimestamp", "ctxTimetable",
                    "Action Event Timestamp")
PX_DEFINE_ATTRIBUTE(TimetableAttr, BasePath, "AttrTimetableBasePath", "ctxTimetable", "Base Path")
PX_DEFINE_ATTRIBUTE(TimetableAttr, CurveData, "AttrTimetableCurveData", "ctxTimetable", "Curve Data")
PX_DEFINE_ATTRIBUTE(TimetableAttr, CurveFile, "AttrTimetableCurveFile", "ctxTimetable", "Curve File")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TimetableAttr, CurveStatus, "AttrTimetableCurveStatus", "ctxTimetable", "Curve Status",
                                 0)
PX_DEFINE_ATTRIBUTE(TimetableAttr, CurveTimestamp, "AttrTimetableCurveTimestamp", "ctxTimetable", "Curve Timestamp")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(TimetableAttr, DefaultProfile, "AttrTimetableDefaultProfile", "ctxTimetable",
                                "Fallback Profile",
                                       (std::make_shared<IsObjectOfType<5>>()))
PX_DEFINE_ATTRIBUTE(TimetableAttr, EvacuationEventData, "AttrTimetableEvacuationEventData", "ctxTimetable",
                    "Evacuation Event Data")
PX_DEFINE_ATTRIBUTE(TimetableAttr, EvacuationEventFile, "AttrTimetableEvacuationEventFile", "ctxTimetable",
                    "Evacuation Event File")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TimetableAttr, EvacuationEventStatus, "AttrTimetableEvacuationEventStatus",
                                 "ctxTimetable", "Evacuation Event Status", 0)
PX_DEFINE_ATTRIBUTE(TimetableAttr, EvacuationEventTimestamp, "AttrTimetableEvacuationEventTimestamp", "ctxTimetable",
                    "Evacuation Event Timestamp")
PX_DEFINE_ATTRIBUTE(TimetableAttr, GateData, "AttrTimetableGateData", "ctxTimetable", "Gate Data")
PX_DEFINE_ATTRIBUTE(TimetableAttr, GateEventData, "AttrTimetableGateEventData", "ctxTimetable", "Gate Event Data")
PX_DEFINE_ATTRIBUTE(TimetableAttr, GateEventFile, "AttrTimetableGateEventFile", "ctxTimetable", "Gate Event File")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TimetableAttr, GateEventStatus, "AttrTimetableGateEventStatus", "ctxTimetable",
                                 "Gate Event Status", 0)
PX_DEFINE_ATTRIBUTE(TimetableAttr, GateEventTimestamp, "AttrTimetableGateEventTimestamp", "ctxTimetable",
                    "Gate Event Timestamp")
PX_DEFINE_ATTRIBUTE(TimetableAttr, GateFile, "AttrTimetableGateFile", "ctxTimetable", "Gate File")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TimetableAttr, GateStatus, "AttrTimetableGateStatus", "ctxTimetable", "Gate Status", 0)
PX_DEFINE_ATTRIBUTE(TimetableAttr, GateTimestamp, "AttrTimetableGateTimestamp", "ctxTimetable", "Gate Timestamp")
PX_DEFINE_ATTRIBUTE(TimetableAttr, LocationData, "AttrTimetableLocationData", "ctxTimetable", "Location Data")
PX_DEFINE_ATTRIBUTE(TimetableAttr, LocationFile, "AttrTimetableLocationFile", "ctxTimetable", "Location File")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TimetableAttr, LocationStatus, "AttrTimetableLocationStatus", "ctxTimetable",
                                 "Location Status", 0)
PX_DEFINE_ATTRIBUTE(TimetableAttr, LocationTimestamp, "AttrTimetableLocationTimestamp", "ctxTimetable",
                    "Location Timestamp")
PX_DEFINE_ATTRIBUTE(TimetableAttr, ReferenceEventData, "AttrTimetableReferenceEventData", "ctxTimetable",
                    "Reference Event Data")
PX_DEFINE_ATTRIBUTE(TimetableAttr, ReferenceEventFile, "AttrTimetableReferenceEventFile", "ctxTimetable",
                    "Reference Event File")
PX_DEFINE_ATTRIBUTE(TimetableAttr, ReferenceEventNames, "AttrTimetableReferenceEventNames", "ctxTimetable",
                    "Reference Event Names")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TimetableAttr, ReferenceEventStatus, "AttrTimetableReferenceEventStatus",
                                 "ctxTimetable", "Reference Event Status", 0)
PX_DEFINE_ATTRIBUTE(TimetableAttr, ReferenceEventTimestamp, "AttrTimetableReferenceEventTimestamp", "ctxTimetable",
                    "Reference Event Timestamp")
PX_DEFINE_ATTRIBUTE(TimetableAttr, ScheduleData, "AttrTimetableScheduleData", "ctxTimetable", "Schedule Data")
PX_DEFINE_ATTRIBUTE(TimetableAttr, ScheduleFile, "AttrTimetableScheduleFile", "ctxTimetable", "Schedule File")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TimetableAttr, ScheduleStatus, "AttrTimetableScheduleStatus", "ctxTimetable",
                                 "Schedule Status", 0)
PX_DEFINE_ATTRIBUTE(TimetableAttr, ScheduleTimestamp, "AttrTimetableScheduleTimestamp", "ctxTimetable",
                    "Schedule Timestamp")
