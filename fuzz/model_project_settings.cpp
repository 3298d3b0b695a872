// Project settings read from their XML group, as a project file holds them:
// read into settings, validated against a store, their time range changed,
// a generator made from their seed, written back and read again; then a
// project opened with them is validated, compiled, undone and closed. The
// first byte steps the duration; the rest is the document, whose root
// stands for the "Settings" group.

#include "fuzz/FuzzTarget.h"

#include "attributes/IssueSet.h"
#include "core/Logger.h"
#include "core/XmlDocument.h"
#include "math/RandomGenerator.h"
#include "model/ObjectDB.h"
#include "model/Project.h"
#include "model/Settings.h"
#include "model/attrs/SettingsAttr.h"
#include "projectfile/ProjectData.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A project source that reads the settings from a group and has no objects.
class SettingsSource : public ProjectData {
public:
  explicit SettingsSource(const xml::Group& group) : group_(group) {}
  bool Save(ObjectDB*, Settings* settings) override
  {
    xml::Group written("Settings");
    return settings->WriteXml(written);
  }

protected:
  void WriteDataToProject(ObjectDB*, Settings* settings, IssueSet&) override { settings->ReadXml(group_); }

private:
  const xml::Group& group_;
};

} // namespace

PX_FUZZ_TARGET(data, size)
{
  GlobalLog.Lock();
  GlobalLog.SetConsoleStream(0, vq::Log::DISABLED);
  GlobalLog.Unlock();

  px::fuzz::Input input(data, size);
  const int step = static_cast<signed char>(input.Byte());
  xml::Document document;
  if (!document.LoadBuffer(std::string(input.Rest()), false) || document.GetRoot() == nullptr) return 0;
  const xml::Group& group = *document.GetRoot();

  Settings settings;
  settings.ReadXml(group);
  const auto store = std::make_shared<ObjectDB>();
  store->Init();
  IssueSet issues;
  settings.Validate(store, issues);
  for (const auto& issue : issues.GetIssues()) issue->Compile(store);

  settings.SetDurationInSeconds(settings.GetDurationInSeconds() + step * 1000003);
  settings.SetStartTimeInSeconds(settings.GetStartTimeInSeconds() - step);
  settings.CreateRandomGenerator();
  for (int i = 0; i < 3; ++i) {
    const double value = settings.GetRandomGenerator()->NextDouble();
    if (!(value >= 0.0 && value < 1.0)) std::abort();
  }

  xml::Group written("Settings");
  settings.WriteXml(written);
  Settings again;
  if (!again.ReadXml(written)) std::abort();
  again.Equals(&settings);
  again.CopyFrom(&settings);
  if (again.GetAttributes().GetAttributeCount() != settings.GetAttributes().GetAttributeCount()) std::abort();
  store->Clear();

  Project project;
  SettingsSource source(group);
  IssueSet loadIssues;
  project.OpenFromData(source, loadIssues);
  IssueSet validation;
  project.ValidateForSimulation(validation);
  project.CompileForSimulation();
  project.SaveToData(source);
  project.DeleteCompile();
  Project copy;
  copy.OpenFromProject(project, nullptr, 0);
  project.Close();
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const auto save = [&out](const Settings& settings, char step) {
    xml::Document document("Seed");
    settings.WriteXml(*document.CreateRoot("Settings"));
    std::string text;
    if (document.SaveBuffer(text, false)) out.push_back(std::string(1, step) + text);
  };
  Settings defaults;
  save(defaults, 0);

  Settings changed;
  changed.GetAttribute(SettingsAttr::WorkingPath::kAttributeID)->SetValue(std::string("/tmp"));
  changed.GetAttribute(SettingsAttr::DebugFolder::kAttributeID)->SetValue(std::string(" /no/such/debug "));
  changed.GetAttribute(SettingsAttr::RandomSeed::kAttributeID)->SetValue(-7);
  changed.GetAttribute(SettingsAttr::PopulationMultiplier::kAttributeID)->SetValue(2.5);
  changed.GetAttribute(SettingsAttr::FrameRate::kAttributeID)->SetValue(0);
  changed.SetStartTimeInSeconds(3600);
  changed.SetDurationInSeconds(7200);
  save(changed, 3);
}
