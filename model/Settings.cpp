#include "model/Settings.h"

#include "attributes/EmptyAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/SingleValueAttributeData.h"
#include "core/Logger.h"
#include "core/PathUtils.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/XmlTree.h"
#include "math/FineRandomGenerator.h"
#include "math/TimeRange.h"
#include "model/ObjectDBAttributeValidator.h"
#include "model/attrs/SettingsAttr.h"
#include "model/issues/SettingsIssue.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <ostream>
#include <vector>

SettingsChangeMsg::SettingsChangeMsg() = default;

SettingsChangeMsg::SettingsChangeMsg(Settings* changed, const Attribute* option, std::unique_ptr<AttributeData> old)
    : settings(changed), attribute(option), previous(std::move(old)) {}

SettingsChangeMsg::~SettingsChangeMsg() = default;

namespace {

template <class Tag>
void Add(AttributeSet& set, std::unique_ptr<Tag> attribute, std::uint32_t flags) {
    attribute->SetFlag(flags, true);
    set.AddAttribute(std::move(attribute));
}

const EmptyAttributeData& EmptyValue() {
    static const EmptyAttributeData empty;
    return empty;
}

int HeldInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// A folder text with a root of its own: "/...", a drive ("C:..."), or a
// network share ("\\server...").
bool IsAbsoluteFolder(const std::string& text) {
    if (text.empty()) return false;
    if (text[0] == '/') return true;
    if (text.size() >= 2 && text[0] == '\\' && text[1] == '\\') return true;
    return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) != 0 && text[1] == ':';
}

}  // namespace

Settings::Settings() {
    attributes_.SetValidator(
        [this](const Attribute& attribute, const AttributeData& value) { return CanChangeAttribute(attribute, value); });
    attributes_.SetChangeHandler(
        [this](const Attribute& attribute, const AttributeData& previous) { HandleAttributeChange(attribute, previous); });

    constexpr std::uint32_t kNotComparedOrValidated = Attribute::NotCompared | Attribute::NotValidated;
    using namespace SettingsAttr;
    Add(attributes_, std::make_unique<FileName>(), kNotComparedOrValidated);
    Add(attributes_, std::make_unique<WorkingPath>(), kNotComparedOrValidated);
    Add(attributes_, std::make_unique<XSIExportVersion>(), kNotComparedOrValidated);
    Add(attributes_,
        std::make_unique<DebugFolder>(StringAttributeData(Translator::Translate("ctxDefault", "debug"))),
        Attribute::NotValidated);
    Add(attributes_, std::make_unique<FrameRate>(), 0);
    Add(attributes_, std::make_unique<SimTimeRange>(), 0);
    Add(attributes_, std::make_unique<RandomSeed>(), 0);
    Add(attributes_, std::make_unique<PopulationMultiplier>(), 0);
    Add(attributes_, std::make_unique<DumpSurfaceMaps>(), 0);
    Add(attributes_, std::make_unique<DumpCostTrees>(), 0);
    Add(attributes_, std::make_unique<ManipulatorAnchored>(), Attribute::InternalFlags);
    Add(attributes_, std::make_unique<ManipulatorAxisX>(), Attribute::InternalFlags);
    Add(attributes_, std::make_unique<ManipulatorAxisY>(), Attribute::InternalFlags);
    Add(attributes_, std::make_unique<ManipulatorAxisZ>(), Attribute::InternalFlags);
    Add(attributes_, std::make_unique<DefaultBookmark>(), Attribute::EmptyAllowed);
    Add(attributes_, std::make_unique<ActionLogEnabled>(), Attribute::InternalFlags);
    Add(attributes_, std::make_unique<ProjectOriginEnabled>(), 0);
    Add(attributes_, std::make_unique<ProjectOrigin>(), 0);
}

Settings::~Settings() = default;

bool Settings::CanChangeAttribute(const Attribute&, const AttributeData&) const { return true; }

void Settings::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) {
    SendMsg(SettingsChangeMsg(this, &attribute, previous.Clone()));
}

const AttributeData& Settings::GetAttributeData(int index) const {
    const Attribute* attribute = attributes_.GetAttribute(index);
    return attribute != nullptr ? attribute->GetData() : EmptyValue();
}

Attribute* Settings::GetAttribute(int index) { return attributes_.GetAttribute(index); }

const Attribute* Settings::GetAttribute(int index) const { return attributes_.GetAttribute(index); }

double Settings::GetPopulationMultiplier() const {
    return GetAttributeData(SettingsAttr::PopulationMultiplier::kAttributeID).GetDouble();
}

int Settings::GetStartTimeInSeconds() const {
    return GetAttributeData(SettingsAttr::SimTimeRange::kAttributeID).GetTimeRange().GetStart();
}

int Settings::GetDurationInSeconds() const {
    const TimeRange range = GetAttributeData(SettingsAttr::SimTimeRange::kAttributeID).GetTimeRange();
    return HeldInt(static_cast<std::int64_t>(range.GetEnd()) - range.GetStart());
}

bool Settings::SetDurationInSeconds(int seconds) {
    Attribute* attribute = GetAttribute(SettingsAttr::SimTimeRange::kAttributeID);
    if (attribute == nullptr) return false;
    const int start = GetStartTimeInSeconds();
    return attribute->SetValue(TimeRange(start, HeldInt(static_cast<std::int64_t>(start) + seconds)));
}

bool Settings::SetStartTimeInSeconds(int seconds) {
    Attribute* attribute = GetAttribute(SettingsAttr::SimTimeRange::kAttributeID);
    if (attribute == nullptr) return false;
    const int duration = GetDurationInSeconds();
    return attribute->SetValue(TimeRange(seconds, HeldInt(static_cast<std::int64_t>(seconds) + duration)));
}

void Settings::CreateRandomGenerator() {
    randomGenerator_ =
        std::make_shared<FineRandomGenerator>(GetAttributeData(SettingsAttr::RandomSeed::kAttributeID).GetInt());
}

void Settings::ResetAttributes() {
    // In index order, so the messages come in a defined order.
    std::vector<int> ids;
    attributes_.ForEachAttribute([&ids](const Attribute& attribute) { ids.push_back(attribute.GetID()); });
    std::sort(ids.begin(), ids.end());
    for (const int id : ids) {
        Attribute* attribute = attributes_.GetAttribute(id);
        if (attribute == nullptr || attribute->HasFlag(Attribute::KeepsValueOnReset)) continue;
        attribute->SetData(attribute->GetDefaultData());
    }
}

bool Settings::CopyFrom(const Settings* source) {
    ResetAttributes();
    // Copying the settings into themselves leaves them reset.
    if (source != nullptr && source != this) attributes_ = source->attributes_;
    return true;
}

bool Settings::ReadXml(const xml::Group& parent) {
    const xml::Group* group = parent.GetGroup("Attributes");
    if (group == nullptr) return false;
    return attributes_.ReadXml(group);
}

bool Settings::WriteXml(xml::Group& parent) const {
    xml::Group* group = parent.AddGroup("Attributes");
    return group != nullptr && attributes_.WriteXml(group);
}

bool Settings::Validate(const std::shared_ptr<ObjectDB>& objects, IssueSet& issues) const {
    bool result = true;
    ObjectDBAttributeValidator validator(objects);
    std::vector<int> ids;
    attributes_.ForEachAttribute([&ids](const Attribute& attribute) { ids.push_back(attribute.GetID()); });
    std::sort(ids.begin(), ids.end());
    for (const int id : ids) {
        const Attribute* attribute = attributes_.GetAttribute(id);
        if (attribute == nullptr || attribute->HasFlag(Attribute::NotValidated)) continue;
        issues.PushAttribute(attribute);
        if (!attribute->Validate(validator, issues)) result = false;
        issues.PopContext();
    }

    const std::string working = GetAttributeData(SettingsAttr::WorkingPath::kAttributeID).GetString();
    if (working.empty()) {
        issues.AddIssue(SettingsIssue::MakeNoWorkingFolder());
        result = false;
    } else if (!IsDirectory(working)) {
        issues.AddIssue(SettingsIssue::MakeInvalidWorkingFolder(working));
        result = false;
    }

    const std::string debug = GetAttributeData(SettingsAttr::DebugFolder::kAttributeID).GetString();
    if (debug.empty()) {
        issues.AddIssue(SettingsIssue::MakeNoDebugFolder());
        result = false;
    } else {
        // A relative debug folder lies under each run's own folder; only an
        // absolute one can be checked here.
        const std::string trimmed = TrimSpacesOr(debug, "");
        if (IsAbsoluteFolder(trimmed) && !IsDirectory(trimmed)) {
            issues.AddIssue(SettingsIssue::MakeInvalidDebugFolder(debug));
            result = false;
        }
    }
    return result;
}

bool Settings::Equals(const Settings* other) const {
    return other != nullptr && attributes_.Equals(other->attributes_);
}

void Settings::ResetManipulator() {
    using namespace SettingsAttr;
    for (const int id : {ManipulatorAnchored::kAttributeID, ManipulatorAxisX::kAttributeID,
                         ManipulatorAxisY::kAttributeID, ManipulatorAxisZ::kAttributeID}) {
        Attribute* attribute = attributes_.GetAttribute(id);
        if (attribute == nullptr || attribute->HasFlag(Attribute::KeepsValueOnReset)) continue;
        attribute->SetData(attribute->GetDefaultData());
    }
}

bool Settings::AnchorManipulator(const Vec3d& x, const Vec3d& y, const Vec3d& z) {
    using namespace SettingsAttr;
    bool result = false;
    if (Attribute* anchored = GetAttribute(ManipulatorAnchored::kAttributeID)) result = anchored->SetValue(true);
    const std::pair<int, const Vec3d*> axes[] = {
        {ManipulatorAxisX::kAttributeID, &x}, {ManipulatorAxisY::kAttributeID, &y}, {ManipulatorAxisZ::kAttributeID, &z}};
    for (const auto& [id, axis] : axes) {
        Attribute* attribute = GetAttribute(id);
        result = attribute != nullptr && attribute->SetValue(*axis);
    }
    return result;
}

std::string Settings::GetAttributeXmlName(int index) const {
    if (const Attribute* attribute = attributes_.GetAttribute(index)) return attribute->GetXmlName();
    static const std::string none = Translator::Translate("ctxDefault", "<none>");
    return none;
}

void Settings::DumpToLog(vq::Log& log) const {
    std::vector<int> ids;
    attributes_.ForEachAttribute([&ids](const Attribute& attribute) { ids.push_back(attribute.GetID()); });
    std::sort(ids.begin(), ids.end());
    log << "Attribute Count: " << static_cast<unsigned long>(ids.size()) << std::endl;
    for (const int id : ids) attributes_.GetAttribute(id)->Dump(log, "  ");
}

void Settings::DumpToFile(const std::string& path) const {
    ThreadedLogger log;
    if (!log.OpenFileOnly(path)) return;
    DumpToLog(log);
}
