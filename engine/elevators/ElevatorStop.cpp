#include "engine/elevators/ElevatorStop.h"

#include "core/Translator.h"
#include "engine/elevators/ElevatorCarEnums.h"
#include "math/NanOrder.h"

#include <utility>

ElevatorStop::ElevatorStop(int connectionType, int stopIndex, double height, int orderIndex, std::string name)
    : connectionType(connectionType), stopIndex(stopIndex), height(height), orderIndex(orderIndex),
      name(std::move(name)) {}

const ElevatorStop& ElevatorStop::S_GetInvalid() {
    static const ElevatorStop invalid;
    return invalid;
}

bool operator<(const ElevatorStop& p, const ElevatorStop& q) {
    if (p.stopIndex == q.stopIndex) return false;
    // NaN heights are ordered after every number and equal to each other,
    // so sorting and keyed containers stay well defined.
    if (LessNanLast(p.height, q.height)) return true;
    if (LessNanLast(q.height, p.height)) return false;
    if (p.orderIndex >= 0 && q.orderIndex >= 0) return p.orderIndex < q.orderIndex;
    // std::string compares as unsigned bytes, a proper prefix first.
    return p.name < q.name;
}

ElevatorStopRequest::ElevatorStopRequest() : direction(ElevatorCarEnums::DirectionNone) {}

ElevatorStopRequest::ElevatorStopRequest(const ElevatorStop& stop, int direction)
    : ElevatorStop(stop), direction(direction) {}

const ElevatorStopRequest& ElevatorStopRequest::S_GetEmpty() {
    static const ElevatorStopRequest empty;
    return empty;
}

std::string ElevatorStopRequest::GetLabel() const {
    std::string label = name.empty() ? std::to_string(stopIndex) : name;
    label += ':';
    switch (direction) {
    case ElevatorCarEnums::DirectionUp: label += Translator::Translate("ctxElevatorDirection", "U"); break;
    case ElevatorCarEnums::DirectionDown: label += Translator::Translate("ctxElevatorDirection", "D"); break;
    case ElevatorCarEnums::DirectionNone: label += Translator::Translate("ctxElevatorDirection", "N"); break;
    default: break;
    }
    return label;
}
