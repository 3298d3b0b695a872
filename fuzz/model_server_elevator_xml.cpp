// Servers and elevators read from any document's groups inside a store with
// two floors, then rebuilt into the network, validated and asked for their
// stops, door lines and handles: hand-edited corner, stop and goal lists
// must never be read outside their ends.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "attributes/IssueSet.h"
#include "attributes/SingleValueAttributeData.h"
#include "core/Exception.h"
#include "core/Logger.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"
#include "model/ObjectDB.h"
#include "model/actors/ElevatorActor.h"
#include "model/actors/FloorActor.h"
#include "model/actors/ServerActor.h"
#include "model/attrs/ElevatorActorAttr.h"
#include "model/scene/Body.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

MeshGeometryHandle Plate(double x0, double z0, double x1, double z1, double y) {
  const Vec3d a(x0, y, z0), b(x1, y, z0), c(x1, y, z1), d(x0, y, z1);
  return MeshGeometryHandle(new geometry::MeshGeometry(std::vector<Tri3d>{Tri3d(a, c, b), Tri3d(a, d, c)}, 1e-6));
}

px::GlobalID SeedId(unsigned char n) {
  px::GlobalID::Bytes bytes{};
  bytes[0] = 0x7b;
  bytes[6] = 0x40;
  bytes[15] = n;
  return px::GlobalID(bytes);
}

// Two floors east of the default car, at heights 0 and 4.
void AddFloors(ObjectDB& db) {
  auto ground = std::make_unique<FloorActor>(SeedId(1), 1, "Ground");
  ground->SetGeometry(Plate(1, -3, 6, 3, 0).get(), false);
  db.AddObject(std::move(ground));
  auto upper = std::make_unique<FloorActor>(SeedId(2), 2, "Upper");
  upper->SetGeometry(Plate(1, -3, 6, 3, 4).get(), false);
  db.AddObject(std::move(upper));
}

// The project readers raise on some malformed shapes; whatever the read left
// in place is used all the same.
void Read(SimObject& object, const xml::Group& group) {
  try {
    object.ReadXml(&group);
  } catch (const vq::Exception&) {
  }
}

void Exercise(NetworkActor& actor, const std::shared_ptr<ObjectDB>& db) {
  actor.RebuildNetwork();
  IssueSet issues;
  actor.Validate(issues);
  for (const auto& issue : issues.GetIssues()) issue->Compile(db);
  std::vector<px::GlobalID> ids;
  actor.ForEachNetworkConnectedGlobalID([&ids](const px::GlobalID& id) { ids.push_back(id); });
  actor.UpdateHandles();
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  xml::Document doc;
  const xml::Group* root = px::fuzz::LoadRoot(doc, px::fuzz::AsText(data, size));
  if (root == nullptr) return 0;
  auto db = std::make_shared<ObjectDB>();
  db->Init();
  AddFloors(*db);
  int read = 0;
  px::fuzz::ForEachGroup(*root, [&](const xml::Group& group) {
    if (read++ >= 8) return;
    auto* lift = static_cast<ElevatorActor*>(db->AddObject(std::make_unique<ElevatorActor>(px::GlobalID(), -1, "")));
    Read(*lift, group);
    Exercise(*lift, db);
    lift->GetStops();
    lift->GetBallToBoxDistance();
    lift->RebuildGoalVertexIndices();
    lift->UpdateGoalPoints();

    auto* server = static_cast<ServerActor*>(db->AddObject(std::make_unique<ServerActor>(px::GlobalID(), -1, "")));
    Read(*server, group);
    Exercise(*server, db);
    server->GetCapacity();
    server->GetProcessorCapacity();
    server->GetOwnHandleComponents({geometry::ComponentID(server->GetID(), 2048, -1, 0),
                                    geometry::ComponentID(server->GetID(), 2048, -1, 1)});
  });
  db->Clear();
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  auto db = std::make_shared<ObjectDB>();
  db->Init();
  AddFloors(*db);
  auto* lift = static_cast<ElevatorActor*>(db->AddObject(std::make_unique<ElevatorActor>(SeedId(3), 3, "Lift")));
  lift->GetAttribute(ElevatorActorAttr::PrimaryFloors::kAttributeID)
      ->SetValue(std::vector<px::GlobalID>{SeedId(1), SeedId(2)});
  lift->GetAttribute(ElevatorActorAttr::SecondaryFloors::kAttributeID)->SetValue(std::vector<px::GlobalID>{SeedId(2)});
  lift->RebuildNetwork();
  auto* server = static_cast<ServerActor*>(db->AddObject(std::make_unique<ServerActor>(SeedId(4), 4, "Desk")));
  server->Translate(Vec3d(3, 0, 0));
  server->RebuildNetwork();
  out.push_back(px::fuzz::SavedDocument([&](xml::Group& root) {
    lift->WriteXml(root.AddGroup("Lift"));
    server->WriteXml(root.AddGroup("Desk"));
  }));
  db->Clear();
}
