#include "AttributeStartupProbe.h"

#include "model/attrs/ServerAttr.h"
#include "model/attrs/SimulationRunAttr.h"

StartupAttributeSnapshot TakeStartupAttributeSnapshot() {
    const ServerAttr::Floor floor;
    const ServerAttr::CapacityCount capacity;
    const SimulationRunAttr::BaseColor color;
    return {floor.GetID(), floor.GetXmlName(), floor.GetContext(), capacity.GetTitle(), color.GetString()};
}
