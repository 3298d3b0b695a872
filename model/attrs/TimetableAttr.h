#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of timetables: for each of the eight timetable files
// its name, its text, when it was read and its status. The statuses are
// worked out when the files are read and never saved.
namespace TimetableAttr {

PX_ATTRIBUTE(ActionEventData, BufferAttributeData, Saved);
PX_ATTRIBUTE(ActionEventFile, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ActionEventStatus, IntAttributeData, NotSaved);
PX_ATTRIBUTE(ActionEventTimestamp, DateAttributeData, Saved);
PX_ATTRIBUTE(BasePath, StringAttributeData, Saved);
PX_ATTRIBUTE(CurveData, BufferAttributeData, Saved);
PX_ATTRIBUTE(CurveFile, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(CurveStatus, IntAttributeData, NotSaved);
PX_ATTRIBUTE(CurveTimestamp, DateAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(DefaultProfile, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE(EvacuationEventData, BufferAttributeData, Saved);
PX_ATTRIBUTE(EvacuationEventFile, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(EvacuationEventStatus, IntAttributeData, NotSaved);
PX_ATTRIBUTE(EvacuationEventTimestamp, DateAttributeData, Saved);
PX_ATTRIBUTE(GateData, BufferAttributeData, Saved);
PX_ATTRIBUTE(GateEventData, BufferAttributeData, Saved);
PX_ATTRIBUTE(GateEventFile, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(GateEventStatus, IntAttributeData, NotSaved);
PX_ATTRIBUTE(GateEventTimestamp, DateAttributeData, Saved);
PX_ATTRIBUTE(GateFile, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(GateStatus, IntAttributeData, NotSaved);
PX_ATTRIBUTE(GateTimestamp, DateAttributeData, Saved);
PX_ATTRIBUTE(LocationData, BufferAttributeData, Saved);
PX_ATTRIBUTE(LocationFile, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(LocationStatus, IntAttributeData, NotSaved);
PX_ATTRIBUTE(LocationTimestamp, DateAttributeData, Saved);
PX_ATTRIBUTE(ReferenceEventData, BufferAttributeData, Saved);
PX_ATTRIBUTE(ReferenceEventFile, StringAttributeData, Saved);
PX_ATTRIBUTE(ReferenceEventNames, StringVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ReferenceEventStatus, IntAttributeData, NotSaved);
PX_ATTRIBUTE(ReferenceEventTimestamp, DateAttributeData, Saved);
PX_ATTRIBUTE(ScheduleData, BufferAttributeData, Saved);
PX_ATTRIBUTE(ScheduleFile, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ScheduleStatus, IntAttributeData, NotSaved);
PX_ATTRIBUTE(ScheduleTimestamp, DateAttributeData, Saved);

}  // namespace TimetableAttr
