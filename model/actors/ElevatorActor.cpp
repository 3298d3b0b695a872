#include "model/actors/ElevatorActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SetAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"
#include "model/ObjectDB.h"
#include "model/actors/FloorActor.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/ElevatorActorAttr.h"
#include "model/attrs/GroupObjectAttr.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/scene/Body.h"

#include <cmath>

namespace {

namespace EA = ElevatorActorAttr;

constexpr std::uint32_t kEmptyAllowed = 0x40;
constexpr std::uint32_t kMembership = 0x140;
constexpr std::uint32_t kDrawSwitch = 0x30;
constexpr std::uint32_t kCopiedWithObject = 0x200;

// The corners of the default car's two door sides: x = 1 (bottom pair, then
// top pair), then x = -1.
constexpr double kDefaultCorners[8][3] = {{1, 0, 1},   {1, 0, -1}, {1, 10, 1},   {1, 10, -1},
                                          {-1, 0, -1}, {-1, 0, 1}, {-1, 10, -1}, {-1, 10, 1}};

MeshGeometryHandle BuildDefaultCarMesh() {
    const double x0 = -1, x1 = 1, y0 = 0, y1 = 10, z0 = -1, z1 = 1;
    const Vec3d p000(x0, y0, z0), p100(x1, y0, z0), p110(x1, y1, z0), p010(x0, y1, z0);
    const Vec3d p001(x0, y0, z1), p101(x1, y0, z1), p111(x1, y1, z1), p011(x0, y1, z1);
    std::vector<Tri3d> triangles;
    const auto quad = [&triangles](const Vec3d& a, const Vec3d& b, const Vec3d& c, const Vec3d& d) {
        triangles.emplace_back(a, b, c);
        triangles.emplace_back(a, c, d);
    };
    quad(p000, p100, p101, p001);  // floor, facing down
    quad(p010, p011, p111, p110);  // roof, facing up
    quad(p000, p010, p110, p100);
    quad(p001, p101, p111, p011);
    quad(p000, p001, p011, p010);
    quad(p100, p110, p111, p101);
    return MeshGeometryHandle(new geometry::MeshGeometry(triangles, 1e-6));
}

// The entry at index, or fallback for one the list lacks.
int IntAt(const std::vector<int>& list, std::size_t index, int fallback) {
    return index < list.size() ? list[index] : fallback;
}

double DoubleAt(const std::vector<double>& list, std::size_t index) { return index < list.size() ? list[index] : 0.0; }

}  // namespace

ElevatorActor::ElevatorActor(const px::GlobalID& globalId, int id, const std::string& name)
    : WalkableActor(globalId, id, name) {
    // The wait style, the gate test and the two agent actions join with
    // their value kinds, each at its place in this order.
    AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(true)));
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), kEmptyAllowed);
    AddAttribute(std::make_unique<NetworkActorAttr::QueueCostFactor>());
    AddAttributeWithFlags(std::make_unique<NetworkActorAttr::ZonesAsPrimaryMember>(), kMembership);
    AddInternalAttribute(std::make_unique<NetworkActorAttr::ZonesAsSecondaryMember>());
    AddAttributeWithFlags(std::make_unique<EA::Bank>(), kMembership);
    AddAttribute(std::make_unique<EA::FloorsInOutEnabled>());
    AddAttributeWithFlags(std::make_unique<EA::PrimaryFloors>(), kEmptyAllowed);
    AddAttributeWithFlags(std::make_unique<EA::PrimaryFloorsIn>(), kEmptyAllowed);
    AddAttributeWithFlags(std::make_unique<EA::PrimaryFloorsOut>(), kEmptyAllowed);
    AddAttributeWithFlags(std::make_unique<EA::SecondaryFloors>(), kEmptyAllowed);
    AddAttributeWithFlags(std::make_unique<EA::SecondaryFloorsIn>(), kEmptyAllowed);
    AddAttributeWithFlags(std::make_unique<EA::SecondaryFloorsOut>(), kEmptyAllowed);
    AddAttributeWithFlags(std::make_unique<EA::InitialFloor>(), kEmptyAllowed);
    AddAttribute(std::make_unique<EA::InitialDirectionUp>());
    AddAttribute(std::make_unique<EA::GoalLineTransposed>());
    AddAttribute(std::make_unique<EA::CycleDurationAutoEnabled>());
    AddAttribute(std::make_unique<EA::CycleDurationValue>());
    AddInternalAttribute(std::make_unique<EA::BallGoalLineCount>());
    AddInternalAttribute(std::make_unique<EA::StopFloorIDs>());
    AddInternalAttribute(std::make_unique<EA::ConnectedFloorIDs>());
    AddInternalAttribute(std::make_unique<EA::GoalPointFloorIDs>());
    AddInternalAttribute(std::make_unique<EA::FloorConnectionTypes>());
    AddInternalAttribute(std::make_unique<EA::InitialHeight>());
    AddAttribute(std::make_unique<EA::CapacityType>());
    AddAttribute(std::make_unique<EA::CapacityCount>());
    AddAttribute(std::make_unique<EA::CapacityArea>());
    AddAttribute(std::make_unique<EA::CapacityAgentRadius>());
    AddAttribute(std::make_unique<EA::MaxSpeed>());
    AddAttribute(std::make_unique<EA::MaxAcceleration>());
    AddAttribute(std::make_unique<EA::MaxJerk>());
    AddAttribute(std::make_unique<EA::DoorWidth>());
    AddAttribute(std::make_unique<EA::DoorOpeningDuration>());
    AddAttribute(std::make_unique<EA::DoorClosingDuration>());
    AddAttribute(std::make_unique<EA::DoorOpenUnusedDuration>());
    AddAttribute(std::make_unique<EA::DoorOpenAfterUseDuration>());
    AddAttribute(std::make_unique<EA::GateTestEnabled>());
    AddAttribute(std::make_unique<EA::GateTestCost>());
    AddAttribute(std::make_unique<EA::ControlFlowInEnabled>());
    AddAttribute(std::make_unique<EA::ControlFlowInType>());
    AddAttribute(std::make_unique<EA::ControlFlowInRate>());
    AddAttribute(std::make_unique<EA::ControlFlowInRatePerMeter>());
    AddAttribute(std::make_unique<EA::ControlFlowOutType>());
    AddAttribute(std::make_unique<EA::ControlFlowOutRate>());
    AddAttribute(std::make_unique<EA::ControlFlowOutRatePerMeter>());
    AddAttribute(std::make_unique<EA::DriverType>());
    AddAttribute(std::make_unique<EA::OrderedFloors>());
    AddAttribute(std::make_unique<EA::DestinationFloors>());
    AddAttribute(std::make_unique<EA::RepeatBounce>());
    AddAttribute(std::make_unique<EA::SortType>());
    AddAttribute(std::make_unique<EA::ReturnToRestOnIdle>());
    AddAttribute(std::make_unique<EA::DoorsOpenOnIdle>());
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawGoalLine>(), kDrawSwitch);
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawGate>(), kDrawSwitch);
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawPriorityFlow>(), kDrawSwitch);
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawCEDirection>(), kDrawSwitch);
    AddInternalAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawApproachMap>(), kCopiedWithObject);

    SetGeometry(GetDefaultCarMesh().get(), false);
    Body* body = GetBody();
    body->AddAttribute(std::make_unique<EA::GoalPointPositions>(), kEmptyAllowed);
    body->AddAttribute(std::make_unique<EA::GoalVertexIndices>(), kEmptyAllowed);
    body->AddAttribute(std::make_unique<EA::GoalVertexPositions>(), kEmptyAllowed);
    std::vector<int> corners;
    for (const auto& corner : kDefaultCorners) {
        corners.push_back(GetNearestVertexIndex(Vec3f(Vec3d(corner[0], corner[1], corner[2]))));
    }
    body->SetAttributeDataValue(EA::GoalVertexIndices::kAttributeID, corners);
    UpdateGoalPoints();
}

ElevatorActor::~ElevatorActor() {
    if (IsInitialised()) Fini();
}

std::unique_ptr<SimObject> ElevatorActor::Clone() const {
    return std::make_unique<ElevatorActor>(px::GlobalID(), -1, std::string());
}

const MeshGeometryHandle& ElevatorActor::GetDefaultCarMesh() {
    static const MeshGeometryHandle mesh = BuildDefaultCarMesh();
    return mesh;
}

const geometry::MeshGeometry* ElevatorActor::GetCarMesh() const {
    const Body* body = GetBody();
    if (body == nullptr) return nullptr;
    const geometry::Geometry* geometry = body->GetGeometry();
    return geometry != nullptr ? geometry->AsMeshGeometry() : nullptr;
}

int ElevatorActor::GetNearestVertexIndex(const Vec3f& point) const {
    const geometry::MeshGeometry* mesh = GetCarMesh();
    return mesh != nullptr ? geometry::GetNearestPointIndex(mesh->GetPoints(), Vec3d(point)) : -1;
}

// ------------------------------------------------------------ life cycle

bool ElevatorActor::Init(const Settings* settings) {
    if (IsInitialised()) return true;
    // The bank's side of the membership is repaired with the elevator banks.
    return WalkableActor::Init(settings);
}

bool ElevatorActor::ReadXml(const xml::Group* group) {
    if (!WalkableActor::ReadXml(group)) return false;
    UpdateGoalPoints();
    return true;
}

void ElevatorActor::ResetGeometry(const geometry::Geometry* geometry) {
    if (Body* body = GetBody()) {
        body->ResetAttribute(EA::GoalVertexIndices::kAttributeID);
        body->ResetAttribute(EA::GoalVertexPositions::kAttributeID);
        body->ResetAttribute(EA::GoalPointPositions::kAttributeID);
    }
    WalkableActor::ResetGeometry(geometry);
}

void ElevatorActor::UpdateAfterTopologyChange() {
    if (GetCarMesh() != nullptr) RebuildGoalVertexIndices();
}

// ------------------------------------------------------------ attribute rules

bool ElevatorActor::IsAttributeEnabled(const Attribute& attribute) const {
    if (!WalkableActor::IsAttributeEnabled(attribute)) return false;
    const int id = attribute.GetID();
    const auto flag = [this](int switchId) { return GetAttributeData(switchId).GetBool(); };
    const auto value = [this](int attributeId) { return GetAttributeData(attributeId).GetInt(); };
    const int driver = value(EA::DriverType::kAttributeID);
    const bool bank = HasBank();
    if (id == EA::InitialDirectionUp::kAttributeID) {
        return !bank && driver == ElevatorDriverEnums::ElevatorDriverShabbat;
    }
    if (id == EA::OrderedFloors::kAttributeID || id == EA::RepeatBounce::kAttributeID ||
        id == EA::SortType::kAttributeID) {
        return !bank && (driver == ElevatorDriverEnums::ElevatorDriverShuttle ||
                         driver == ElevatorDriverEnums::ElevatorDriverList);
    }
    if (id == EA::ReturnToRestOnIdle::kAttributeID || id == EA::DoorsOpenOnIdle::kAttributeID) {
        return !bank && (driver == ElevatorDriverEnums::ElevatorDriverCallAnswer ||
                         driver == ElevatorDriverEnums::ElevatorDriverShuttle);
    }
    if (id == EA::DestinationFloors::kAttributeID) return !bank && driver == ElevatorDriverEnums::ElevatorDriverShuttle;
    const bool directed = flag(EA::FloorsInOutEnabled::kAttributeID);
    if (id == EA::PrimaryFloors::kAttributeID || id == EA::SecondaryFloors::kAttributeID) return !directed;
    if (id == EA::PrimaryFloorsIn::kAttributeID || id == EA::PrimaryFloorsOut::kAttributeID ||
        id == EA::SecondaryFloorsIn::kAttributeID || id == EA::SecondaryFloorsOut::kAttributeID) {
        return directed;
    }
    if (id == EA::CycleDurationValue::kAttributeID) return !flag(EA::CycleDurationAutoEnabled::kAttributeID);
    const bool limitIn = flag(EA::ControlFlowInEnabled::kAttributeID);
    if (id == EA::ControlFlowInType::kAttributeID) return limitIn;
    if (id == EA::ControlFlowInRate::kAttributeID) {
        return limitIn && value(EA::ControlFlowInType::kAttributeID) == px::FlowRateAbsolute;
    }
    if (id == EA::ControlFlowInRatePerMeter::kAttributeID) {
        return limitIn && value(EA::ControlFlowInType::kAttributeID) == px::FlowRatePerMeter;
    }
    if (id == EA::ControlFlowOutRate::kAttributeID) {
        return value(EA::ControlFlowOutType::kAttributeID) == px::FlowRateAbsolute;
    }
    if (id == EA::ControlFlowOutRatePerMeter::kAttributeID) {
        return value(EA::ControlFlowOutType::kAttributeID) == px::FlowRatePerMeter;
    }
    if (id == EA::GateTestCost::kAttributeID) return !bank && flag(EA::GateTestEnabled::kAttributeID);
    const int capacity = value(EA::CapacityType::kAttributeID);
    if (id == EA::CapacityCount::kAttributeID) return capacity == CapacityCount;
    if (id == EA::CapacityArea::kAttributeID) return capacity == CapacityArea;
    if (id == EA::CapacityAgentRadius::kAttributeID) return capacity != CapacityCount;
    return true;
}

void ElevatorActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    WalkableActor::HandleAttributeChange(attribute, oldValue);
    const int id = attribute.GetID();
    if (id == EA::FloorsInOutEnabled::kAttributeID || id == EA::PrimaryFloors::kAttributeID ||
        id == EA::PrimaryFloorsIn::kAttributeID || id == EA::PrimaryFloorsOut::kAttributeID ||
        id == EA::SecondaryFloors::kAttributeID || id == EA::SecondaryFloorsIn::kAttributeID ||
        id == EA::SecondaryFloorsOut::kAttributeID || id == EA::DoorWidth::kAttributeID ||
        id == EA::OrderedFloors::kAttributeID || id == EA::DestinationFloors::kAttributeID ||
        id == EA::DriverType::kAttributeID || id == EA::GoalLineTransposed::kAttributeID) {
        IncrementDirtyCount();
    } else if (id == EA::InitialFloor::kAttributeID) {
        UpdateGoalPoints();
    } else if (id == EA::Bank::kAttributeID) {
        // Moving the elevator between the banks' member lists comes with the
        // elevator banks.
        if (GetObjectDB()) IncrementDirtyCount();
    }
}

void ElevatorActor::OnAttributeChanged(int attributeId, SimObject* changed, const Attribute& attribute,
                                       const AttributeData& oldValue) {
    if (attribute.GetID() == GroupObjectAttr::BaseMembersDirtyCount::kAttributeID) {
        const int driver = GetAttributeData(EA::DriverType::kAttributeID).GetInt();
        const bool directed = GetAttributeData(EA::FloorsInOutEnabled::kAttributeID).GetBool();
        bool dirty = false;
        if (attributeId == EA::DestinationFloors::kAttributeID) {
            dirty = driver == ElevatorDriverEnums::ElevatorDriverShuttle;
        } else if (attributeId == EA::OrderedFloors::kAttributeID) {
            dirty = driver == ElevatorDriverEnums::ElevatorDriverShuttle ||
                    driver == ElevatorDriverEnums::ElevatorDriverList;
        } else if (attributeId == EA::PrimaryFloors::kAttributeID || attributeId == EA::SecondaryFloors::kAttributeID) {
            dirty = !directed;
        } else if (attributeId == EA::PrimaryFloorsIn::kAttributeID ||
                   attributeId == EA::PrimaryFloorsOut::kAttributeID ||
                   attributeId == EA::SecondaryFloorsIn::kAttributeID ||
                   attributeId == EA::SecondaryFloorsOut::kAttributeID) {
            dirty = directed;
        }
        if (dirty) IncrementDirtyCount();
    }
    WalkableActor::OnAttributeChanged(attributeId, changed, attribute, oldValue);
}

// ------------------------------------------------------------ bank and control

bool ElevatorActor::HasBank() const { return GetAttributeData(EA::Bank::kAttributeID).GetGlobalIDRef().IsValid(); }

SimObject* ElevatorActor::GetBank() const {
    const px::GlobalID& bank = GetAttributeData(EA::Bank::kAttributeID).GetGlobalIDRef();
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!bank.IsValid() || !db) return nullptr;
    return db->GetObject(bank);
}

void ElevatorActor::SetBank(const px::GlobalID& bankId) {
    Attribute* attribute = GetAttribute(EA::Bank::kAttributeID);
    if (attribute == nullptr) return;
    const bool guarded = HasStateFlag(FlagUpdateGuard);
    SetStateFlag(FlagUpdateGuard, true);
    attribute->SetData(GlobalIDAttributeData(bankId));
    SetStateFlag(FlagUpdateGuard, guarded);
}

void ElevatorActor::ClearBank(const px::GlobalID& bankId) {
    if (GetAttributeData(EA::Bank::kAttributeID).GetGlobalIDRef() != bankId) return;
    const bool guarded = HasStateFlag(FlagUpdateGuard);
    SetStateFlag(FlagUpdateGuard, true);
    ResetAttribute(EA::Bank::kAttributeID);
    SetStateFlag(FlagUpdateGuard, guarded);
}

int ElevatorActor::GetEffectiveDriverType() const { return GetAttributeData(EA::DriverType::kAttributeID).GetInt(); }

bool ElevatorActor::GetEffectiveDoorsOpenOnIdle() const {
    return GetAttributeData(EA::DoorsOpenOnIdle::kAttributeID).GetBool();
}

bool ElevatorActor::GetEffectiveReturnToRestOnIdle() const {
    return GetAttributeData(EA::ReturnToRestOnIdle::kAttributeID).GetBool();
}

bool ElevatorActor::UsesCalls() const { return ElevatorDriverEnums::IsNeitherShabbatNorList(GetEffectiveDriverType()); }

namespace {

// Agents per minute into agents per second in single precision; per metre
// rates are taken over the door width.
float FlowRate(const SimObject& elevator, int type, int rateId, int perMeterId) {
    if (type == px::FlowRateAbsolute) {
        return static_cast<float>(elevator.GetAttributeData(rateId).GetDouble()) / 60.0f;
    }
    if (type == px::FlowRatePerMeter) {
        const float width = static_cast<float>(elevator.GetAttributeData(EA::DoorWidth::kAttributeID).GetDouble());
        return static_cast<float>(elevator.GetAttributeData(perMeterId).GetDouble() * static_cast<double>(width) /
                                  60.0);
    }
    return -1.0f;
}

}  // namespace

float ElevatorActor::GetFlowInRate() const {
    if (!GetAttributeData(EA::ControlFlowInEnabled::kAttributeID).GetBool()) return -1.0f;
    return FlowRate(*this, GetAttributeData(EA::ControlFlowInType::kAttributeID).GetInt(),
                    EA::ControlFlowInRate::kAttributeID, EA::ControlFlowInRatePerMeter::kAttributeID);
}

float ElevatorActor::GetFlowOutRate() const {
    return FlowRate(*this, GetAttributeData(EA::ControlFlowOutType::kAttributeID).GetInt(),
                    EA::ControlFlowOutRate::kAttributeID, EA::ControlFlowOutRatePerMeter::kAttributeID);
}

// ------------------------------------------------------------ the car before compilation

double ElevatorActor::GetCurrentHeight() const { return GetAttributeData(EA::InitialHeight::kAttributeID).GetDouble(); }

int ElevatorActor::GetCurrentFloorID() const {
    const px::GlobalID& floor = GetAttributeData(EA::InitialFloor::kAttributeID).GetGlobalIDRef();
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!floor.IsValid() || !db) return -1;
    return db->GetObjectID(floor);
}

float ElevatorActor::GetDoorOpenFraction(int) const { return 0.0f; }

int ElevatorActor::GetDoorState(int) const { return 1; }

int ElevatorActor::GetStopState(int) const { return 3; }

double ElevatorActor::GetCycleDuration() const { return 0.0; }

double ElevatorActor::GetExpectedWaitTime() const { return 0.0; }

double ElevatorActor::GetBallToBoxDistance() const {
    std::vector<LineSeg3d> ball;
    std::vector<LineSeg3d> box;
    GetGoalLines(ball, box);
    if (ball.empty() || box.empty()) return 0.0;
    const Vec3d a = (ball.front().start + ball.front().end) * 0.5;
    const Vec3d b = (box.front().start + box.front().end) * 0.5;
    if (a.x == b.x && a.z == b.z) return 0.0;
    return std::hypot(b.x - a.x, b.z - a.z);
}

// ------------------------------------------------------------ stops

std::vector<ElevatorStopRecord> ElevatorActor::GetStops() const {
    const std::vector<int>& connected = GetAttributeData(EA::ConnectedFloorIDs::kAttributeID).GetVectorIntRef();
    const std::vector<int>& stops = GetAttributeData(EA::StopFloorIDs::kAttributeID).GetVectorIntRef();
    const std::vector<int>& goalFloors = GetAttributeData(EA::GoalPointFloorIDs::kAttributeID).GetVectorIntRef();
    const std::vector<int>& types = GetAttributeData(EA::FloorConnectionTypes::kAttributeID).GetVectorIntRef();
    static const std::vector<double> kNoPoints;
    const Body* body = GetBody();
    const std::vector<double>& points =
        body != nullptr ? body->GetAttributeData(EA::GoalPointPositions::kAttributeID).GetVectorDoubleRef() : kNoPoints;
    const int ballCount = GetAttributeData(EA::BallGoalLineCount::kAttributeID).GetInt();
    std::vector<ElevatorStopRecord> records(connected.size());
    for (std::size_t j = 0; j < connected.size(); ++j) {
        ElevatorStopRecord& record = records[j];
        record.stopFloorId = IntAt(stops, j, -1);
        record.connectedFloorId = connected[j];
        record.goalPointFloorIds = {IntAt(goalFloors, 2 * j, -1), IntAt(goalFloors, 2 * j + 1, -1)};
        record.connectionType = IntAt(types, j, ConnectionBoth);
        record.isBox = static_cast<long long>(j) >= ballCount ? 1 : 0;
        const std::size_t p = 6 * j;
        record.goalLine = LineSeg3d(Vec3d(DoubleAt(points, p), DoubleAt(points, p + 1), DoubleAt(points, p + 2)),
                                    Vec3d(DoubleAt(points, p + 3), DoubleAt(points, p + 4), DoubleAt(points, p + 5)));
    }
    return records;
}

std::vector<LineSeg3d> ElevatorActor::GetStopGoalLines() const {
    std::vector<LineSeg3d> lines;
    const Body* body = GetBody();
    if (body == nullptr) return lines;
    const std::vector<double>& p = body->GetAttributeData(EA::GoalPointPositions::kAttributeID).GetVectorDoubleRef();
    for (std::size_t i = 0; i + 6 <= p.size(); i += 6) {
        lines.emplace_back(Vec3d(p[i], p[i + 1], p[i + 2]), Vec3d(p[i + 3], p[i + 4], p[i + 5]));
    }
    return lines;
}

// ------------------------------------------------------------ floors

std::vector<FloorActor*> ElevatorActor::ResolveFloors(int attributeId) const {
    std::vector<FloorActor*> floors;
    if (const std::shared_ptr<ObjectDB>& db = GetObjectDB()) {
        db->GatherObjectsFromObjectsOrGroups<FloorActor>(GetAttributeData(attributeId).GetVectorGlobalIDRef(), floors);
    }
    return floors;
}

std::vector<FloorActor*> ElevatorActor::GetSideFloors(int plain, int in, int out) const {
    if (!GetObjectDB()) return {};
    if (!GetAttributeData(EA::FloorsInOutEnabled::kAttributeID).GetBool()) return ResolveFloors(plain);
    std::vector<FloorActor*> floors = ResolveFloors(in);
    std::set<int> listed;
    for (const FloorActor* floor : floors) listed.insert(floor->GetID());
    for (FloorActor* floor : ResolveFloors(out)) {
        if (listed.insert(floor->GetID()).second) floors.push_back(floor);
    }
    return floors;
}

std::vector<FloorActor*> ElevatorActor::GetPrimaryFloors() const {
    return GetSideFloors(EA::PrimaryFloors::kAttributeID, EA::PrimaryFloorsIn::kAttributeID,
                         EA::PrimaryFloorsOut::kAttributeID);
}

std::vector<FloorActor*> ElevatorActor::GetSecondaryFloors() const {
    return GetSideFloors(EA::SecondaryFloors::kAttributeID, EA::SecondaryFloorsIn::kAttributeID,
                         EA::SecondaryFloorsOut::kAttributeID);
}

void ElevatorActor::GetSideFloorIDs(int plain, int in, int out, std::set<int>& inIds, std::set<int>& outIds) const {
    if (!GetObjectDB()) return;
    if (!GetAttributeData(EA::FloorsInOutEnabled::kAttributeID).GetBool()) {
        for (const FloorActor* floor : ResolveFloors(plain)) {
            inIds.insert(floor->GetID());
            outIds.insert(floor->GetID());
        }
        return;
    }
    for (const FloorActor* floor : ResolveFloors(in)) inIds.insert(floor->GetID());
    for (const FloorActor* floor : ResolveFloors(out)) outIds.insert(floor->GetID());
}

void ElevatorActor::GetPrimaryFloorIDs(std::set<int>& in, std::set<int>& out) const {
    GetSideFloorIDs(EA::PrimaryFloors::kAttributeID, EA::PrimaryFloorsIn::kAttributeID,
                    EA::PrimaryFloorsOut::kAttributeID, in, out);
}

void ElevatorActor::GetSecondaryFloorIDs(std::set<int>& in, std::set<int>& out) const {
    GetSideFloorIDs(EA::SecondaryFloors::kAttributeID, EA::SecondaryFloorsIn::kAttributeID,
                    EA::SecondaryFloorsOut::kAttributeID, in, out);
}

// ------------------------------------------------------------ network

void ElevatorActor::ForEachConnectedFloor(bool in, bool out, const GlobalIDFunction& function) const {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return;
    const std::vector<int>& connected = GetAttributeData(EA::ConnectedFloorIDs::kAttributeID).GetVectorIntRef();
    const std::vector<int>& types = GetAttributeData(EA::FloorConnectionTypes::kAttributeID).GetVectorIntRef();
    for (std::size_t i = 0; i < connected.size(); ++i) {
        const int type = IntAt(types, i, ConnectionBoth);
        if (type == ConnectionNone) continue;
        const bool boards = type == ConnectionBoard || type == ConnectionBoth;
        const bool alights = type == ConnectionAlight || type == ConnectionBoth;
        if ((in && !boards) || (out && !alights)) continue;
        const SimObject* floor = db->GetObject(connected[i]);
        if (floor != nullptr && floor->GetGlobalID().IsValid()) function(floor->GetGlobalID());
    }
}

void ElevatorActor::ForEachNetworkConnectedGlobalID(GlobalIDFunction function) const {
    ForEachConnectedFloor(false, false, function);
}

void ElevatorActor::ForEachNetworkConnectedInGlobalID(GlobalIDFunction function) const {
    ForEachConnectedFloor(true, false, function);
}

void ElevatorActor::ForEachNetworkConnectedOutGlobalID(GlobalIDFunction function) const {
    ForEachConnectedFloor(false, true, function);
}
