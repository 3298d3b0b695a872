#include "ModelTestSupport.h"
#include "ProjectTestSupport.h"
#include "attributes/AttributeIssue.h"
#include "core/Logger.h"
#include "core/XmlTree.h"
#include "math/FineRandomGenerator.h"
#include "math/TimeRange.h"
#include "math/Vec3d.h"
#include "model/Settings.h"
#include "model/attrs/SettingsAttr.h"
#include "model/issues/SettingsIssue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using modeltest::EchoTranslator;
using modeltest::LogCapture;
using modeltest::Store;
using projecttest::AddLife;
using Rows = ObjectTableRows;
namespace SA = SettingsAttr;

// Records the settings' change messages as "<key> from <old text>".
class ChangeRecorder {
public:
    explicit ChangeRecorder(Settings& settings) {
        delegate_.Connect(&settings, [this, &settings](const SettingsChangeMsg& m) {
            EXPECT_EQ(m.settings, &settings);
            EXPECT_EQ(m.GetType(), 1);
            lines.push_back(m.attribute->GetXmlName() + " from " + m.previous->GetString());
        });
    }
    std::vector<std::string> lines;

private:
    MsgDelegate<SettingsChangeMsg> delegate_;
};

std::vector<std::string> ChildNames(const xml::Group& group) {
    std::vector<xml::Node*> nodes;
    group.GetNodes(nodes);
    std::vector<std::string> names;
    for (const xml::Node* node : nodes) names.push_back(node->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Text(const Settings& settings, int id) { return settings.GetAttributeData(id).GetString(); }

void SetText(Settings& settings, int id, const std::string& text) { settings.GetAttribute(id)->SetValue(text); }

TEST(Settings, OptionsKeysFlagsAndDefaults) {
    const Settings settings;
    struct Case {
        int id;
        const char* key;
        std::uint32_t flags;
        const char* value;
        const char* title;
        const char* context;
    };
    const Case cases[] = {
        {SA::FileName::kAttributeID, "AttrSettingsFileName", 0x24, "", "File Name", "ctxProjectSettings"},
        {SA::WorkingPath::kAttributeID, "AttrSettingsWorkingPath", 0x24, "", "Working Path", "ctxProjectSettings"},
        {SA::XSIExportVersion::kAttributeID, "AttrSettingsXSIExportVersion", 0x24, "", "XSI Import Version",
         "ctxProjectSettings"},
        {SA::DebugFolder::kAttributeID, "AttrSettingsDebugFolder", 0x20, "debug", "Debug Folder",
         "ctxProjectSettings"},
        {SA::FrameRate::kAttributeID, "AttrSettingsFrameRate", 0, "5", "Frame Rate", "ctxProjectSettings"},
        {SA::SimTimeRange::kAttributeID, "AttrSettingsSimTimeRange", 0, "[00:00:00,00:15:00]", "Time Range",
         "ctxProjectSettings"},
        {SA::RandomSeed::kAttributeID, "AttrSettingsRandomSeed", 0, "1234", "Random Seed", "ctxProjectSettings"},
        {SA::PopulationMultiplier::kAttributeID, "AttrSettingsPopulationMultiplier", 0, "1", "Population Multiplier",
         "ctxProjectSettings"},
        {SA::DumpSurfaceMaps::kAttributeID, "AttrSettingsDumpSurfaceMaps", 0, "false", "Dump Surface Maps",
         "ctxProjectSettings"},
        {SA::DumpCostTrees::kAttributeID, "AttrSettingsDumpCostTrees", 0, "false", "Dump Cost Trees",
         "ctxProjectSettings"},
        {SA::ManipulatorAnchored::kAttributeID, "AttrSettingsManipulatorAnchored", 0x36, "false", "", "ctxDefault"},
        {SA::ManipulatorAxisX::kAttributeID, "AttrSettingsManipulatorAxisX", 0x36, "[1,0,0]", "", "ctxDefault"},
        {SA::ManipulatorAxisY::kAttributeID, "AttrSettingsManipulatorAxisY", 0x36, "[0,1,0]", "", "ctxDefault"},
        {SA::ManipulatorAxisZ::kAttributeID, "AttrSettingsManipulatorAxisZ", 0x36, "[0,0,1]", "", "ctxDefault"},
        {SA::DefaultBookmark::kAttributeID, "AttrSettingsDefaultBookmark", 0x40,
         "00000000-0000-0000-0000-000000000000", "Default Bookmark", "ctxProjectSettings"},
        {SA::ActionLogEnabled::kAttributeID, "AttrSettingsActionLogEnabled", 0x36, "false", "", "ctxDefault"},
        {SA::ProjectOriginEnabled::kAttributeID, "AttrSettingsProjectOriginEnabled", 0, "false", "", "ctxDefault"},
        {SA::ProjectOrigin::kAttributeID, "AttrSettingsProjectOrigin", 0, "[0,0,0]", "", "ctxDefault"},
    };
    EXPECT_EQ(settings.GetAttributes().GetAttributeCount(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Attribute* attribute = settings.GetAttribute(c.id);
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(attribute->GetXmlName(), c.key);
        EXPECT_EQ(settings.GetAttributeXmlName(c.id), c.key);
        EXPECT_EQ(attribute->GetFlags(), c.flags);
        EXPECT_EQ(attribute->GetString(), c.value);
        EXPECT_TRUE(attribute->GetData().Equals(attribute->GetDefaultData()));
        EXPECT_EQ(attribute->GetTitle(), c.title);
        EXPECT_EQ(attribute->GetContext(), c.context);
    }
    EXPECT_EQ(settings.GetAttributeData(SA::SimTimeRange::kAttributeID).GetDataType(), 12);
    EXPECT_EQ(settings.GetPopulationMultiplier(), 1.0);
    EXPECT_EQ(settings.GetRandomGenerator(), nullptr);
    // Only the bookmark option restricts what it names.
    const Attribute* bookmark = settings.GetAttribute(SA::DefaultBookmark::kAttributeID);
    ASSERT_TRUE(bookmark->GetTraits().HasObjectFilter(1));
    const std::shared_ptr<ObjectFilter>& filter = *bookmark->GetTraits().GetObjectFilter(1);
    Store store;
    EXPECT_TRUE(filter->Includes(AddLife<Rows::Bookmark>(*store, "view", 9, 0, nullptr)));
    EXPECT_FALSE(filter->Includes(AddLife<Rows::Profile>(*store, "profile", 5, 0, nullptr)));
    EXPECT_FALSE(settings.GetAttribute(SA::FrameRate::kAttributeID)->GetTraits().HasObjectFilter(1));

    // An index that is no option.
    EXPECT_EQ(settings.GetAttribute(modeltest::SizeAttr::kAttributeID), nullptr);
    EXPECT_EQ(settings.GetAttributeData(modeltest::SizeAttr::kAttributeID).GetDataType(), 0);
    EXPECT_EQ(settings.GetAttributeXmlName(modeltest::SizeAttr::kAttributeID), "<none>");
}

TEST(Settings, DebugFolderDefaultIsTranslatedWhenMade) {
    EchoTranslator translator;
    const Settings settings;
    EXPECT_EQ(Text(settings, SA::DebugFolder::kAttributeID), "ctxDefault|debug");
}

TEST(Settings, XmlHoldsTheSavedOptionsUnderOneGroup) {
    Settings written;
    written.SetStartTimeInSeconds(60);
    SetText(written, SA::WorkingPath::kAttributeID, "/data/run");
    written.GetAttribute(SA::RandomSeed::kAttributeID)->SetValue(42);
    written.AnchorManipulator(Vec3d(0, 0, 1), Vec3d(0, 1, 0), Vec3d(-1, 0, 0));
    xml::Group parent("Settings");
    EXPECT_TRUE(written.WriteXml(parent));
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"Attributes"}));
    EXPECT_EQ(ChildNames(*parent.GetGroup("Attributes")),
              (std::vector<std::string>{"AttrSettingsDebugFolder", "AttrSettingsDefaultBookmark",
                                        "AttrSettingsDumpCostTrees", "AttrSettingsDumpSurfaceMaps",
                                        "AttrSettingsFileName", "AttrSettingsFrameRate",
                                        "AttrSettingsPopulationMultiplier", "AttrSettingsProjectOrigin",
                                        "AttrSettingsProjectOriginEnabled", "AttrSettingsRandomSeed",
                                        "AttrSettingsSimTimeRange", "AttrSettingsWorkingPath",
                                        "AttrSettingsXSIExportVersion"}));

    Settings read;
    read.GetAttribute(SA::FrameRate::kAttributeID)->SetValue(30);
    read.GetAttribute(SA::ManipulatorAnchored::kAttributeID)->SetValue(true);
    EXPECT_TRUE(read.ReadXml(parent));
    EXPECT_EQ(Text(read, SA::WorkingPath::kAttributeID), "/data/run");
    EXPECT_EQ(read.GetAttributeData(SA::RandomSeed::kAttributeID).GetInt(), 42);
    EXPECT_EQ(read.GetStartTimeInSeconds(), 60);
    EXPECT_EQ(read.GetDurationInSeconds(), 900);
    // Reading resets first; options that are not saved keep their defaults.
    EXPECT_EQ(read.GetAttributeData(SA::FrameRate::kAttributeID).GetInt(), 5);
    EXPECT_FALSE(read.GetAttributeData(SA::ManipulatorAnchored::kAttributeID).GetBool());
    EXPECT_TRUE(read.Equals(&written));

    // Without "Attributes" nothing changes.
    xml::Group empty("Settings");
    empty.AddGroup("Other");
    EXPECT_FALSE(read.ReadXml(empty));
    EXPECT_EQ(read.GetAttributeData(SA::RandomSeed::kAttributeID).GetInt(), 42);
}

TEST(Settings, TimeRangeSettersKeepStartOrDuration) {
    struct Case {
        const char* what;
        TimeRange before;
        bool setDuration;
        int seconds;
        int start, end;
        bool changed;
    };
    const Case cases[] = {
        {"zero duration", TimeRange(0, 900), true, 0, 0, 1, true},
        {"negative duration", TimeRange(10, 900), true, -50, 10, 11, true},
        {"longer", TimeRange(10, 20), true, 100, 10, 110, true},
        {"same duration", TimeRange(0, 900), true, 900, 0, 900, false},
        {"later start", TimeRange(0, 900), false, 100, 100, 1000, true},
        {"same start", TimeRange(0, 900), false, 0, 0, 900, false},
        {"end held in range", TimeRange(0, 900), false, INT_MAX - 10, INT_MAX - 10, INT_MAX, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings settings;
        settings.GetAttribute(SA::SimTimeRange::kAttributeID)->SetValue(c.before);
        ChangeRecorder changes(settings);
        const bool changed = c.setDuration ? settings.SetDurationInSeconds(c.seconds)
                                           : settings.SetStartTimeInSeconds(c.seconds);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(changes.lines.size(), c.changed ? 1u : 0u);
        const TimeRange after = settings.GetAttributeData(SA::SimTimeRange::kAttributeID).GetTimeRange();
        EXPECT_EQ(after.GetType(), TimeRangeBounded);
        EXPECT_EQ(after.GetStart(), c.start);
        EXPECT_EQ(after.GetEnd(), c.end);
        EXPECT_EQ(settings.GetStartTimeInSeconds(), c.start);
    }
    // A duration beyond the int range is held at its end.
    Settings wide;
    TimeRange range;
    range.SetStart(INT_MIN);
    range.SetEnd(INT_MAX);
    wide.GetAttribute(SA::SimTimeRange::kAttributeID)->SetValue(range);
    EXPECT_EQ(wide.GetDurationInSeconds(), INT_MAX);
}

TEST(Settings, EveryChangeIsAnnouncedOnce) {
    Settings settings;
    ChangeRecorder changes(settings);
    settings.GetAttribute(SA::RandomSeed::kAttributeID)->SetValue(5);
    settings.GetAttribute(SA::RandomSeed::kAttributeID)->SetValue(5);
    SetText(settings, SA::DebugFolder::kAttributeID, "diag");
    EXPECT_EQ(changes.lines, (std::vector<std::string>{"AttrSettingsRandomSeed from 1234",
                                                       "AttrSettingsDebugFolder from debug"}));

    changes.lines.clear();
    EXPECT_TRUE(settings.AnchorManipulator(Vec3d(0, 1, 0), Vec3d(1, 0, 0), Vec3d(0, 0, -1)));
    EXPECT_EQ(changes.lines, (std::vector<std::string>{
                                 "AttrSettingsManipulatorAnchored from false", "AttrSettingsManipulatorAxisX from [1,0,0]",
                                 "AttrSettingsManipulatorAxisY from [0,1,0]", "AttrSettingsManipulatorAxisZ from [0,0,1]"}));
    // The last write decides: z is already there.
    EXPECT_FALSE(settings.AnchorManipulator(Vec3d(1, 0, 0), Vec3d(0, 1, 0), Vec3d(0, 0, -1)));
    changes.lines.clear();
    settings.ResetManipulator();
    EXPECT_EQ(changes.lines, (std::vector<std::string>{"AttrSettingsManipulatorAnchored from true",
                                                       "AttrSettingsManipulatorAxisZ from [0,0,-1]"}));
}

TEST(Settings, CopyAnnouncesOnlyTheReset) {
    Settings source;
    source.GetAttribute(SA::FrameRate::kAttributeID)->SetValue(10);
    SetText(source, SA::FileName::kAttributeID, "a.px");

    Settings target;
    target.GetAttribute(SA::RandomSeed::kAttributeID)->SetValue(8);
    target.GetAttribute(SA::DumpCostTrees::kAttributeID)->SetValue(true);
    ChangeRecorder changes(target);
    EXPECT_TRUE(target.CopyFrom(&source));
    std::sort(changes.lines.begin(), changes.lines.end());
    EXPECT_EQ(changes.lines, (std::vector<std::string>{"AttrSettingsDumpCostTrees from true",
                                                       "AttrSettingsRandomSeed from 8"}));
    EXPECT_EQ(target.GetAttributeData(SA::FrameRate::kAttributeID).GetInt(), 10);
    EXPECT_EQ(Text(target, SA::FileName::kAttributeID), "a.px");
    EXPECT_TRUE(target.Equals(&source));

    // The copies announce later changes through the target's bus only.
    changes.lines.clear();
    ChangeRecorder sourceChanges(source);
    target.GetAttribute(SA::FrameRate::kAttributeID)->SetValue(12);
    EXPECT_EQ(changes.lines, (std::vector<std::string>{"AttrSettingsFrameRate from 10"}));
    EXPECT_TRUE(sourceChanges.lines.empty());
    EXPECT_EQ(source.GetAttributeData(SA::FrameRate::kAttributeID).GetInt(), 10);

    // Null and the settings themselves leave a reset copy.
    for (const bool self : {false, true}) {
        target.CopyFrom(self ? &target : nullptr);
        EXPECT_EQ(target.GetAttributeData(SA::FrameRate::kAttributeID).GetInt(), 5);
        EXPECT_EQ(target.GetAttributes().GetAttributeCount(), 18u);
    }
}

TEST(Settings, EqualityIgnoresOptionsLeftOutOfComparisons) {
    struct Case {
        const char* what;
        std::function<void(Settings&)> change;
        bool equal;
    };
    const Case cases[] = {
        {"file name", [](Settings& s) { SetText(s, SA::FileName::kAttributeID, "x.px"); }, true},
        {"working path", [](Settings& s) { SetText(s, SA::WorkingPath::kAttributeID, "/x"); }, true},
        {"export version", [](Settings& s) { SetText(s, SA::XSIExportVersion::kAttributeID, "7"); }, true},
        {"manipulator", [](Settings& s) { s.AnchorManipulator(Vec3d(0, 1, 0), Vec3d(1, 0, 0), Vec3d(0, 0, 1)); },
         true},
        {"action log", [](Settings& s) { s.GetAttribute(SA::ActionLogEnabled::kAttributeID)->SetValue(true); }, true},
        {"debug folder", [](Settings& s) { SetText(s, SA::DebugFolder::kAttributeID, "diag"); }, false},
        {"seed", [](Settings& s) { s.GetAttribute(SA::RandomSeed::kAttributeID)->SetValue(1); }, false},
        {"origin", [](Settings& s) { s.GetAttribute(SA::ProjectOrigin::kAttributeID)->SetValue(Vec3d(1, 0, 0)); },
         false},
    };
    for (const Case& c : cases) {
        Settings a;
        Settings b;
        c.change(b);
        EXPECT_EQ(a.Equals(&b), c.equal) << c.what;
        EXPECT_EQ(b.Equals(&a), c.equal) << c.what;
    }
    const Settings settings;
    EXPECT_FALSE(settings.Equals(nullptr));
    EXPECT_TRUE(settings.Equals(&settings));
}

// A fresh folder, removed with its contents.
struct TempFolder {
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("px_settings_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

struct Found {
    int code;
    int category;
    std::string description;
};

std::vector<Found> Validate(const Settings& settings, const std::shared_ptr<ObjectDB>& db, bool& valid) {
    IssueSet issues;
    valid = settings.Validate(db, issues);
    std::vector<Found> found;
    for (const auto& issue : issues.GetIssues()) {
        found.push_back({issue->GetCode(), issue->GetCategory(), issue->Compile(db).description});
    }
    return found;
}

TEST(Settings, ValidationChecksTheFoldersAndTheBookmark) {
    const TempFolder temp;
    const std::string existing = temp.path.string();
    const std::string file = (temp.path / "file.txt").string();
    std::ofstream(file) << "x";
    const std::string missing = (temp.path / "missing").string();

    struct Case {
        const char* what;
        std::string working;
        std::string debug;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"new settings", "", "debug", {1001}},
        {"both empty", "", "", {1001, 1003}},
        {"existing folder", existing, "debug", {}},
        {"padded existing folder", "  " + existing + " ", "debug", {}},
        {"blanks only", "   ", "debug", {1002}},
        {"a file", file, "debug", {1002}},
        {"missing folder", missing, "debug", {1002}},
        {"relative missing debug", existing, "no/such/folder", {}},
        {"absolute missing debug", existing, " " + missing, {1004}},
        {"absolute existing debug", existing, existing, {}},
        {"drive letter debug", existing, "C:\\debug", {1004}},
        {"share debug", existing, "\\\\server\\debug", {1004}},
        {"both missing", missing, missing, {1002, 1004}},
    };
    Store store;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings settings;
        SetText(settings, SA::WorkingPath::kAttributeID, c.working);
        SetText(settings, SA::DebugFolder::kAttributeID, c.debug);
        bool valid = true;
        const std::vector<Found> found = Validate(settings, store.db, valid);
        EXPECT_EQ(valid, c.codes.empty());
        std::vector<int> codes;
        for (const Found& f : found) {
            codes.push_back(f.code);
            EXPECT_EQ(f.category, IssueEnums::CategoryWarning);
        }
        EXPECT_EQ(codes, c.codes);
        for (const Found& f : found) {
            // The folder is named as the setting holds it, blanks included.
            if (f.code == 1002) {
                EXPECT_EQ(f.description, "The specified working path could not be found: " + c.working);
            }
            if (f.code == 1004) {
                EXPECT_EQ(f.description, "The specified debug path could not be found: " + c.debug);
            }
        }
    }

    // The bookmark must name a bookmark of the store.
    Settings settings;
    SetText(settings, SA::WorkingPath::kAttributeID, existing);
    Attribute* bookmark = settings.GetAttribute(SA::DefaultBookmark::kAttributeID);
    bookmark->SetValue(AddLife<Rows::Profile>(*store, "profile", 5, 0, nullptr)->GetGlobalID());
    bool valid = true;
    std::vector<Found> found = Validate(settings, store.db, valid);
    EXPECT_FALSE(valid);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].code, 6012);
    bookmark->SetValue(AddLife<Rows::Bookmark>(*store, "view", 9, 0, nullptr)->GetGlobalID());
    EXPECT_TRUE(Validate(settings, store.db, valid).empty());
    EXPECT_TRUE(valid);
}

TEST(Settings, RandomGeneratorFollowsTheSeed) {
    Settings settings;
    settings.GetAttribute(SA::RandomSeed::kAttributeID)->SetValue(-3);
    settings.CreateRandomGenerator();
    const std::shared_ptr<RandomGenerator> first = settings.GetRandomGenerator();
    ASSERT_NE(first, nullptr);
    FineRandomGenerator expected(-3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(first->NextDouble(), expected.NextDouble());
    settings.CreateRandomGenerator();
    EXPECT_NE(settings.GetRandomGenerator(), first);
    EXPECT_EQ(settings.GetRandomGenerator()->NextDouble(), FineRandomGenerator(-3).NextDouble());
}

TEST(Settings, DumpsListTheOptionsInIndexOrder) {
    Settings settings;
    SetText(settings, SA::WorkingPath::kAttributeID, "/data/run");
    const TempFolder temp;
    const std::filesystem::path file = temp.path / "settings.txt";
    settings.DumpToFile(file.string());
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "Attribute Count: 18");
    // Indices are handed out at start-up, so the expected order is read from
    // the classes themselves.
    std::vector<std::pair<int, std::string>> expected;
    settings.GetAttributes().ForEachAttribute([&](const Attribute& attribute) {
        expected.emplace_back(attribute.GetID(), attribute.GetXmlName());
    });
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(expected.size(), 18u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string head =
            "  Name=" + expected[i].second + ", ID=" + std::to_string(expected[i].first) + ", Type=";
        EXPECT_EQ(lines[i + 1].rfind(head, 0), 0u) << lines[i + 1];
        if (expected[i].first == SA::WorkingPath::kAttributeID) {
            EXPECT_NE(lines[i + 1].find("Data=/data/run"), std::string::npos);
        }
    }
}

}  // namespace
