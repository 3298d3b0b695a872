#include "resultdb/DatabaseRevision.h"

namespace resultdb {

std::string DatabaseRevision::GetName() const { return "DatabaseRevision"; }
bool DatabaseRevision::IsMergeable() const { return false; }
std::int32_t DatabaseRevision::Merge(DatabaseRevision&) { return -1; }
FrameDataRevision* DatabaseRevision::AsFrameDataRevision() { return nullptr; }
const FrameDataRevision* DatabaseRevision::AsFrameDataRevision() const { return nullptr; }
ElevatorFrameDataRevision* DatabaseRevision::AsElevatorFrameDataRevision() { return nullptr; }
const ElevatorFrameDataRevision* DatabaseRevision::AsElevatorFrameDataRevision() const { return nullptr; }

}  // namespace resultdb
