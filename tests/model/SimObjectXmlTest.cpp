#include "core/Logger.h"
#include "core/XmlTree.h"
#include "math/Color.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

using modeltest::LogCapture;
using modeltest::MakeId;
using modeltest::MakeObject;
using modeltest::MembersAttr;
using modeltest::SizeAttr;
using modeltest::Store;
using modeltest::TestObject;

std::string ElementText(const xml::Group& group, const std::string& name) {
    const xml::Element* element = group.GetElement(name);
    return element ? element->GetValue() : "<missing>";
}

int ElementType(const xml::Group& group, const std::string& name) {
    const xml::Element* element = group.GetElement(name);
    return element ? element->GetType() : -100;
}

// A fresh, empty folder under the test's temporary directory, removed
// again afterwards.
struct TempFolder {
    explicit TempFolder(const std::string& name)
        : path(std::filesystem::path(testing::TempDir()) /
               ("pxmodel_" + std::to_string(::getpid()) + "_" + name)) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SimObjectXml, WritesIdentityTypeAndSavedAttributes) {
    TestObject object("Floor 1", 0, 2, 17, MakeId(3));  // an actor of kind 2
    object.GetAttribute(SizeAttr::kAttributeID)->SetFlag(Attribute::NotSaved, true);
    xml::Group group("Floor 1");
    EXPECT_FALSE(object.WriteXml(nullptr));
    ASSERT_TRUE(object.WriteXml(&group));

    const struct {
        const char* name;
        std::string text;
        int type;
    } expected[] = {
        {"Name", "Floor 1", 3},
        {"ID", "17", 1},
        {"GlobalID", MakeId(3).ToString(), 3},
        {"ObjectType", "Actor", 3},
        {"ObjectSubType", "Actor", 3},  // the base gives the type's key again
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(ElementText(group, e.name), e.text);
        EXPECT_EQ(ElementType(group, e.name), e.type);
    }
    const xml::Group* attributes = group.GetGroup("Attributes");
    ASSERT_NE(attributes, nullptr);
    EXPECT_NE(attributes->GetGroup("AttrObjectColor"), nullptr);
    EXPECT_NE(attributes->GetGroup("AttrTestMembers"), nullptr);
    EXPECT_EQ(attributes->GetGroup("AttrTestSize"), nullptr);  // not saved
    EXPECT_EQ(group.GetChildCount(), 6u);
}

TEST(SimObjectXml, ReadsIdFromLenientText) {
    const struct {
        const char* text;
        int id;
    } cases[] = {{"17", 17}, {" 17 ", 17}, {"17x", 17}, {"abc", 5}, {"", 5}, {"99999999999", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TestObject object("Old", 5, 0, 5);
        xml::Group group("New");
        group.AddElement(std::make_unique<xml::Element>("ID", std::string(c.text), 1));
        group.AddGroup("Attributes");
        EXPECT_TRUE(object.ReadXml(&group));
        EXPECT_EQ(object.GetID(), c.id);
        EXPECT_EQ(object.GetName(), "New");  // the group's own name
    }
}

TEST(SimObjectXml, ReadingWithoutAttributesFailsAndResetsNothing) {
    TestObject object("Old", 5, 0, 5, MakeId(1));
    object.SetSize(9);
    xml::Group group("New");
    EXPECT_FALSE(object.ReadXml(nullptr));
    EXPECT_FALSE(object.ReadXml(&group));
    EXPECT_EQ(object.GetAttributeData(SizeAttr::kAttributeID).GetInt(), 9);
    EXPECT_EQ(object.GetID(), 5);                  // no "ID": kept
    EXPECT_FALSE(object.GetGlobalID().IsValid());  // no "GlobalID": null for a loose object
    EXPECT_FALSE(object.IsValid());
}

TEST(SimObjectXml, RoundTripResetsAndReadsAttributes) {
    TestObject source("Gate", 5, 0, 3, MakeId(4));
    source.SetSize(11);
    source.SetMembers({MakeId(8), MakeId(9)});
    source.SetObjectColor(Color(1, 0, 0, 1));
    xml::Group group("Gate");
    ASSERT_TRUE(source.WriteXml(&group));
    // A key the object does not have is ignored.
    group.GetGroup("Attributes")->AddGroup("AttrNobodyHasThis");

    TestObject copy("", 5, 0, -1);
    copy.SetTarget(MakeId(5));  // not in the file: reset to its default
    ASSERT_TRUE(copy.ReadXml(&group));
    EXPECT_TRUE(copy.IsEqual(&source));
    EXPECT_EQ(copy.GetID(), 3);
    EXPECT_FALSE(copy.GetTarget().IsValid());

    // Everything not saved: an empty group, and reading it resets them all.
    TestObject hidden("Hidden", 5, 0, 1);
    hidden.SetSize(7);
    hidden.GetAttribute(SimObjectAttr::ObjectColor::kAttributeID)->SetFlag(Attribute::NotSaved, true);
    hidden.GetAttribute(MembersAttr::kAttributeID)->SetFlag(Attribute::NotSaved, true);
    hidden.GetAttribute(modeltest::TargetAttr::kAttributeID)->SetFlag(Attribute::NotSaved, true);
    hidden.GetAttribute(SizeAttr::kAttributeID)->SetFlag(Attribute::NotSaved, true);
    xml::Group empty("Hidden");
    hidden.WriteXml(&empty);
    ASSERT_NE(empty.GetGroup("Attributes"), nullptr);
    EXPECT_EQ(empty.GetGroup("Attributes")->GetChildCount(), 0u);
    EXPECT_TRUE(hidden.ReadXml(&empty));
    EXPECT_EQ(hidden.GetAttributeData(SizeAttr::kAttributeID).GetInt(), 4);
}

TEST(SimObjectXml, RegisteredObjectsKeepIdAndRefuseTakenIdentity) {
    Store store;
    TestObject* first = modeltest::AddTo(*store, MakeObject("First", 5, 0, 1));
    TestObject* second = modeltest::AddTo(*store, MakeObject("Second", 5, 0, 2));
    xml::Group group("First");
    group.AddElement(std::make_unique<xml::Element>("ID", "40", 1));
    group.AddElement(std::make_unique<xml::Element>("GlobalID", first->GetGlobalID().ToString(), 3));
    group.AddGroup("Attributes");
    const px::GlobalID own = second->GetGlobalID();
    EXPECT_TRUE(second->ReadXml(&group));
    EXPECT_EQ(second->GetID(), 2);
    EXPECT_EQ(second->GetGlobalID(), own);
    EXPECT_EQ(second->GetName(), "Second");
}

TEST(SimObjectXml, DumpFileHoldsTheLabelledDescription) {
    const TempFolder temp("dump");
    const std::filesystem::path folder = temp.path / "debug";  // made, one level
    TestObject object("Door 1", 5, 0, 12, MakeId(6));
    object.Dump(folder.string(), 40);
    const std::filesystem::path file = folder / "DBG_40_Door 1.txt";
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Object Name        : Door 1");
    EXPECT_EQ(lines[1], "Object Type        : Profile");
    EXPECT_EQ(lines[2], "Object Global ID   : " + MakeId(6).ToString());
    EXPECT_EQ(lines[3], "Object Internal ID : 12");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "<Attributes>");
    EXPECT_EQ(lines[6], "    Attribute Count: 4");
    EXPECT_EQ(lines[7].rfind("      Name=AttrObjectColor, ID=", 0), 0u) << lines[7];
    EXPECT_EQ(lines.back(), "</Attributes>");
    EXPECT_EQ(lines.size(), 12u);

    // A second dump replaces the file.
    object.SetName("Door 1");
    object.Dump(folder.string(), 40);
    EXPECT_EQ(ReadLines(file).size(), 12u);
}

TEST(SimObjectXml, DumpNamesStayInTheirFolder) {
    const TempFolder temp("safe");
    const std::filesystem::path& folder = temp.path;
    const struct {
        const char* name;
        const char* file;
    } cases[] = {{"../evil", "DBG_1_.._evil.txt"}, {"a/b\\c", "DBG_1_a_b_c.txt"}, {"", "DBG_1__.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestObject object(c.name, 5, 0, 1);
        EXPECT_EQ(object.GetDumpFileName(1), c.file);
        object.Dump(folder.string(), 1);
        EXPECT_TRUE(std::filesystem::exists(folder / c.file));
    }
    // Nothing landed beside the folder.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "evil.txt"));
    // A folder that cannot be made leaves no file and no message.
    LogCapture log;
    TestObject object("X", 5, 0, 1);
    object.Dump((folder / "missing" / "deeper").string(), 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_EQ(log.Text(), "");
}

TEST(SimObjectXml, LogInsertionsNameObjects) {
    LogCapture log;
    TestObject door("Door 1", 5, 0, 12);
    const TestObject* none = nullptr;
    GlobalLog << vq::Log::INFO << door << " " << &door << " " << none << " ";
    WriteObjectType(GlobalLog, 6);
    GlobalLog << " ";
    WriteObjectType(GlobalLog, 40);
    GlobalLog << std::endl;
    EXPECT_EQ(log.Text(), "[INFO] (Door 1:12) (Door 1:12) <null> AgentAction <unknown>\n");

    // The dump into a log is one block, without a level prefix of its own.
    LogCapture dumped;
    GlobalLog << vq::Log::INFO << "Dump:" << std::endl;
    door.DumpToLog(GlobalLog);
    const std::vector<std::string> lines = dumped.Lines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[1], "Object Name        : Door 1");
    EXPECT_EQ(lines[12], "</Attributes>");
}

}  // namespace
