// Volumes and cordons read from their XML groups inside a store: each group
// is read as a cordon, which derives its direction data from whatever shape
// was read, is switched between two-way and one-way, validates, compiles its
// crossing test and counts a few agents stepping through it; and as a
// volume, which compiles its region and collects agents standing in it.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "attributes/IssueSet.h"
#include "core/Exception.h"
#include "core/XmlDocument.h"
#include "engine/agents/Agent.h"
#include "model/ObjectDB.h"
#include "model/actors/CordonActor.h"
#include "model/actors/VolumeActor.h"
#include "query/Cordon.h"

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

bool Read(SimObject& object, const xml::Group& group) {
  try {
    return object.ReadXml(&group);
  } catch (const vq::Exception&) {
    return false;
  }
}

// Agents on a small grid around the origin, stepping across z = 0.
struct Walkers {
  std::vector<std::unique_ptr<Agent>> agents;
  std::vector<Agent*> list;
  Walkers() {
    for (int i = 0; i < 9; ++i) {
      agents.push_back(std::make_unique<Agent>(nullptr, i + 1));
      list.push_back(agents.back().get());
    }
  }
  void Place(float z) {
    for (int i = 0; i < 9; ++i) {
      list[static_cast<std::size_t>(i)]->SetPosition(
          Vec3f(static_cast<float>(i % 3) - 1.0f, static_cast<float>(i / 3) * 0.5f, z));
    }
  }
};

void ReadCordon(ObjectDB& db, const xml::Group& group, Walkers& walkers) {
  auto* cordon = static_cast<CordonActor*>(db.AddObject(std::make_unique<CordonActor>(px::GlobalID(), -1, "")));
  if (cordon == nullptr) return;
  Read(*cordon, group);
  for (const int type : {CordonEnums::Unidirectional, CordonEnums::Bidirectional, CordonEnums::Unidirectional}) {
    cordon->SetDirectionType(type);
    px::fuzz::Require(cordon->GetBoundaryNormals().size() == cordon->GetBoundaryEdges().size(),
                      "one boundary normal per boundary edge");
    IssueSet issues;
    cordon->Validate(issues);
    if (cordon->CompileForSimulation(nullptr)) {
      for (const float z : {-0.5f, 0.5f, 0.0f, -0.5f}) {
        walkers.Place(z);
        cordon->CountCrossings(walkers.list);
        px::fuzz::Require(cordon->GetCrossingsThisFrame() >= 0 && cordon->GetCrossingsThisFrame() <= 9,
                          "a cordon counts each agent at most once a frame");
      }
      cordon->DeleteCompile();
    }
    cordon->SetDirectionInverted(true);
  }
  db.RemoveObject(cordon);
}

void ReadVolume(ObjectDB& db, const xml::Group& group, Walkers& walkers) {
  auto* volume = static_cast<VolumeActor*>(db.AddObject(std::make_unique<VolumeActor>(px::GlobalID(), -1, "")));
  if (volume == nullptr) return;
  Read(*volume, group);
  if (volume->CompileForSimulation(nullptr)) {
    for (const float z : {0.0f, 3.0f}) {
      walkers.Place(z);
      volume->UpdateAgentsInside(walkers.list);
      px::fuzz::Require(volume->GetEnteredCount() >= 0 && volume->GetExitedCount() >= 0,
                        "entries and exits are never negative");
    }
    volume->DeleteCompile();
  }
  db.RemoveObject(volume);
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  xml::Document doc;
  const xml::Group* root = px::fuzz::LoadRoot(doc, std::string(px::fuzz::AsText(data, size)));
  if (root == nullptr) return 0;
  Store store;
  Walkers walkers;
  std::vector<xml::Group*> groups;
  root->GetGroups(groups);
  for (const xml::Group* group : groups) {
    ReadCordon(*store.db, *group, walkers);
    ReadVolume(*store.db, *group, walkers);
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  out.push_back(px::fuzz::SavedDocument([](xml::Group& root) {
    CordonActor cordon(px::GlobalID(), -1, "Screen");
    cordon.SetDirectionType(CordonEnums::Unidirectional);
    cordon.SetDirectionInverted(true);
    cordon.Translate(Vec3d(0, 0, 0.25));
    cordon.WriteXml(root.AddGroup("Screen"));
    VolumeActor volume(px::GlobalID(), -1, "Room");
    volume.ScaleAbout(Vec3d(0, 0, 0), 0.5);
    volume.WriteXml(root.AddGroup("Room"));
  }));
}
