// Portals and wait spaces read from their XML groups inside a store that
// holds a floor: each group is read as a portal and as a wait space, which
// derive their goal lines from whatever shapes were read, then find their
// floors, validate, turn a spawn angle, flatten and write themselves again.
// A portal whose mesh has two edges or more names two of them, in order.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "attributes/AttributeData.h"
#include "attributes/IssueSet.h"
#include "core/Exception.h"
#include "core/XmlDocument.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"
#include "model/ObjectDB.h"
#include "model/actors/FloorActor.h"
#include "model/actors/PortalActor.h"
#include "model/actors/WaitSpaceActor.h"
#include "model/attrs/PortalAttr.h"
#include "model/scene/Body.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A store emptied before it goes (its objects hold handles on it).
struct Store {
  std::shared_ptr<ObjectDB> db = std::make_shared<ObjectDB>();
  Store() { db->Init(); }
  ~Store() { db->Clear(); }
};

void AddFloor(ObjectDB& db) {
  auto* floor = static_cast<FloorActor*>(db.AddObject(std::make_unique<FloorActor>(px::GlobalID(), -1, "Floor")));
  const Vec3d a(-20, 0, -20), b(20, 0, -20), c(20, 0, 20), d(-20, 0, 20);
  const geometry::GeometryHandle plate(
      new geometry::MeshGeometry(std::vector<Tri3d>{Tri3d(a, c, b), Tri3d(a, d, c)}, 1e-6));
  floor->SetGeometry(plate.get(), false);
}

bool Read(SimObject& object, const xml::Group& group) {
  try {
    return object.ReadXml(&group);
  } catch (const vq::Exception&) {
    return false;
  }
}

void Exercise(NetworkActor& actor) {
  actor.RebuildNetwork();
  IssueSet issues;
  actor.Validate(issues);
  xml::Group written("Again");
  actor.WriteXml(&written);
  actor.FlattenPosition(Vec3d(0, 1, 0), 0.01);
  actor.RebuildNetwork();
}

void ReadPortal(ObjectDB& db, const xml::Group& group) {
  auto* portal = static_cast<PortalActor*>(db.AddObject(std::make_unique<PortalActor>(px::GlobalID(), -1, "")));
  if (portal == nullptr) return;
  if (Read(*portal, group)) {
    const Body* body = portal->GetBody();
    const geometry::Geometry* shape = body != nullptr && body->HasGeometry() ? body->GetGeometry() : nullptr;
    const geometry::MeshGeometry* mesh = shape != nullptr ? shape->AsMeshGeometry() : nullptr;
    if (mesh != nullptr && mesh->GetEdgeCount() >= 2) {
      const std::vector<int> edges =
          body->GetAttributeData(PortalAttr::GoalEdgeIndices::kAttributeID).GetVectorInt();
      px::fuzz::Require(edges.size() == 2 && 0 <= edges[0] && edges[0] < edges[1] &&
                            edges[1] < mesh->GetEdgeCount(),
                        "a portal read with a mesh names two of its edges");
    }
  }
  portal->GetSpawnHeading();
  portal->IsExit();
  Exercise(*portal);
  db.RemoveObject(portal);
}

void ReadWaitSpace(ObjectDB& db, const xml::Group& group) {
  auto* waitSpace =
      static_cast<WaitSpaceActor*>(db.AddObject(std::make_unique<WaitSpaceActor>(px::GlobalID(), -1, "")));
  if (waitSpace == nullptr) return;
  Read(*waitSpace, group);
  waitSpace->GetGoalPointPosition(1);
  Exercise(*waitSpace);
  if (const Body* body = waitSpace->GetBody(); body != nullptr && body->HasGeometry()) {
    const geometry::GeometryHandle shape(body->GetGeometry()->Clone());
    waitSpace->ResetGeometry(shape.get());
    waitSpace->RebuildNetwork();
  }
  db.RemoveObject(waitSpace);
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  xml::Document doc;
  const xml::Group* root = px::fuzz::LoadRoot(doc, std::string(px::fuzz::AsText(data, size)));
  if (root == nullptr) return 0;
  Store store;
  AddFloor(*store.db);
  std::vector<xml::Group*> groups;
  root->GetGroups(groups);
  for (const xml::Group* group : groups) {
    ReadPortal(*store.db, *group);
    ReadWaitSpace(*store.db, *group);
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  out.push_back(px::fuzz::SavedDocument([](xml::Group& root) {
    PortalActor portal(px::GlobalID(), -1, "Gate");
    portal.Translate(Vec3d(1, 0, 2));
    portal.WriteXml(root.AddGroup("Gate"));
    WaitSpaceActor waitSpace(px::GlobalID(), -1, "Queue");
    waitSpace.ScaleAbout(Vec3d(0, 0, 0), 0.5);
    waitSpace.WriteXml(root.AddGroup("Queue"));
  }));
}
