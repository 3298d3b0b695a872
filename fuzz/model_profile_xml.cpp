// Agent profiles read from their XML groups, whose values pass the preset
// rules in the order the document gives them: loose and inside an object
// store, then validated, written back, read again and dumped. Each group
// under the root is one profile.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "attributes/IssueSet.h"
#include "core/Logger.h"
#include "math/ContinuousDistributions.h"
#include "model/ObjectDB.h"
#include "model/Profile.h"
#include "model/attrs/ProfileAttr.h"

#include <memory>
#include <string>
#include <vector>

namespace {

px::GlobalID SeedId(unsigned char n) {
  px::GlobalID::Bytes bytes{};
  bytes[0] = 0x5e;
  bytes[6] = 0x40;
  bytes[15] = n;
  return px::GlobalID(bytes);
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  xml::Document document;
  const xml::Group* root = px::fuzz::LoadRoot(document, px::fuzz::AsText(data, size));
  if (root == nullptr) return 0;
  std::vector<xml::Group*> groups;
  root->GetGroups(groups);
  if (groups.size() > 8) groups.resize(8);

  auto store = std::make_shared<ObjectDB>();
  store->Init();
  for (const xml::Group* group : groups) {
    Profile loose(px::GlobalID(), -1, "");
    loose.ReadXml(group);
    xml::Group written("Written");
    loose.WriteXml(&written);
    Profile again(px::GlobalID(), -1, "");
    again.ReadXml(&written);
    again.IsEqual(&loose);

    SimObject* object = store->AddObject(std::make_unique<Profile>(px::GlobalID(), -1, ""));
    object->ReadXml(group);
    object->Init(nullptr);
    IssueSet issues;
    object->Validate(issues);
    for (const auto& issue : issues.GetIssues()) issue->Compile(store);
    vq::Log quiet;
    object->DumpToLog(quiet);
  }
  store->Clear();
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  Profile plain(SeedId(1), 1, "DefaultProfile");
  Profile mixed(SeedId(2), 2, "Mixed");
  mixed.GetAttribute(ProfileAttr::SpeedType::kAttributeID)->SetValue(4);
  mixed.SetRadius(0.31);
  mixed.GetAttribute(ProfileAttr::MovementStandard::kAttributeID)->SetValue(2);
  mixed.GetAttribute(ProfileAttr::UseDefaultNetwork::kAttributeID)->SetValue(false);
  mixed.GetAttribute(ProfileAttr::Network::kAttributeID)->SetValue(SeedId(9));
  mixed.SetAvatar(SeedId(1));
  Profile luggage(SeedId(3), 3, "Luggage");
  luggage.GetAttribute(ProfileAttr::ProfileType::kAttributeID)->SetValue(7);
  Profile custom(SeedId(4), 4, "Custom");
  custom.GetAttribute(ProfileAttr::SpeedDistribution::kAttributeID)
      ->SetDistribution(std::make_shared<UniformDistribution>(1.0, 1.4));
  custom.GetAttribute(ProfileAttr::PersonalSpaceEnabled::kAttributeID)->SetValue(true);
  out.push_back(px::fuzz::SavedDocument([&](xml::Group& root) {
    for (const Profile* profile : {&plain, &mixed, &luggage, &custom}) {
      profile->WriteXml(root.AddGroup(profile->GetName()));
    }
  }));
}
