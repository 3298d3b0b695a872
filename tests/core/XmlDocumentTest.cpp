#include "core/Exception.h"
#include "core/XmlDocument.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

template <class F>
std::string Raised(F f) {
    try {
        f();
    } catch (const vq::Exception& e) {
        return e.GetMessageText();
    }
    return "";
}

// A small project-like document.
void Fill(xml::Document& doc) {
    doc.SetContentVersion("11.8.1");
    doc.SetRuntimeVersion("11.8.1.7");
    xml::Group* root = doc.CreateRoot("Project");
    xml::Group* settings = root->AddGroup("Settings");
    settings->AddElement(std::make_unique<xml::Element>("Seed", 42));
    settings->AddElement(std::make_unique<xml::Element>("Name", std::string("a < b & \"c\"")));
    root->AddComment("kept");
}

std::size_t CountEntries(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(XmlDocument, SavedLayout) {
    xml::Document doc;
    Fill(doc);
    std::string text = "old";
    ASSERT_TRUE(doc.SaveBuffer(text, true));
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
              "<!---->\n"
              "<Project FormatVersion=\"1.0\" ContentVersion=\"11.8.1\" RuntimeVersion=\"11.8.1.7\" FileName=\"\">\n"
              "    <Settings>\n"
              "        <Name v=\"a &lt; b &amp; &quot;c&quot;\" t=\"3\"/>\n"
              "        <Seed v=\"42\" t=\"1\"/>\n"
              "    </Settings>\n"
              "    <!--kept-->\n"
              "</Project>\n");

    xml::Document named("plan.px");
    named.SetHeaderComment("Made by a test");
    named.CreateRoot("R");
    ASSERT_TRUE(named.SaveBuffer(text, true));
    EXPECT_NE(text.find("<!--Made by a test-->\n<R FormatVersion=\"1.0\" ContentVersion=\"\" RuntimeVersion=\"\" "
                        "FileName=\"plan.px\"/>"),
              std::string::npos)
        << text;
}

TEST(XmlDocument, RoundTripKeepsVersionsAndTree) {
    xml::Document doc("name.px");
    doc.SetHeaderComment("header");
    doc.SetFormatVersion("2.0");
    Fill(doc);
    std::string text;
    ASSERT_TRUE(doc.SaveBuffer(text, true));

    xml::Document back;
    ASSERT_TRUE(back.LoadBuffer(text, true));
    EXPECT_EQ(back.GetFormatVersion(), "2.0");
    EXPECT_EQ(back.GetContentVersion(), "11.8.1");
    EXPECT_EQ(back.GetRuntimeVersion(), "11.8.1.7");
    ASSERT_NE(back.GetRoot(), nullptr);
    EXPECT_EQ(back.GetRoot()->GetName(), "Project");
    EXPECT_EQ(back.GetRoot()->GetGroup("Settings")->GetString("Name", ""), "a < b & \"c\"");
    EXPECT_EQ(back.GetRoot()->GetGroup("Settings")->GetInt("Seed", 0), 42);
    EXPECT_EQ(back.GetName(), "");           // the file name is not read back
    EXPECT_EQ(back.GetHeaderComment(), "");  // nor the header comment
    std::string again;
    back.SetName("name.px");
    back.SetHeaderComment("header");
    ASSERT_TRUE(back.SaveBuffer(again, true));
    EXPECT_EQ(again, text);
}

TEST(XmlDocument, MissingRuntimeVersionIsDerivedFromContentVersion) {
    xml::Document doc;
    ASSERT_TRUE(doc.LoadFile(PX_TEST_DATA_DIR "/xml/NoRuntimeVersion.xml", true));
    EXPECT_EQ(doc.GetContentVersion(), "11.8.1");
    EXPECT_EQ(doc.GetRuntimeVersion(), "11.8.1.0");
    EXPECT_EQ(doc.GetName(), "");
    EXPECT_EQ(doc.GetRoot()->GetGroup("Settings")->GetInt("Seed", 0), 42);

    ASSERT_TRUE(doc.LoadBuffer(R"(<R FormatVersion="1.0" ContentVersion="9.5.1"/>)", true));
    EXPECT_EQ(doc.GetRuntimeVersion(), "9.5.1.0");
    ASSERT_TRUE(doc.LoadBuffer(R"(<R FormatVersion="1.0" ContentVersion="9.5.1" RuntimeVersion=" x "/>)", true));
    EXPECT_EQ(doc.GetRuntimeVersion(), " x ");  // kept as it stands
}

TEST(XmlDocument, LoadErrorsRaiseOnlyWithTheFlag) {
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"<!-- only a comment -->", "Error at the root level of buffer"},
        {"", "Unable to open/parse buffer"},
        {"<R FormatVersion=\"1\" ContentVersion=\"1\">\n\n<open>\n</R>", "Unable to open/parse buffer: error on line 3"},
        {"<R ContentVersion=\"1\"/>", "Unable to find 'FormatVersion' at root level in buffer"},
        {"<R FormatVersion=\"1\"/>", "Unable to find 'ContentVersion' at root level in buffer"},
        {"<R FormatVersion=\"1\" ContentVersion=\"1\"><a v=\"1\"/></R>",
         "Could not find 't=' type attribute in node a"},
        {"<R FormatVersion=\"1\" ContentVersion=\"1\"><G><a v=\"1\" t=\"abc\"/></G></R>",
         "Could not interperet 't=abc' attribute in node a: unknown type"},
    };
    for (const auto& c : cases) {
        xml::Document doc;
        EXPECT_EQ(Raised([&] { doc.LoadBuffer(c.text, true); }), c.message) << c.text;
        bool result = true;
        EXPECT_EQ(Raised([&] { result = doc.LoadBuffer(c.text, false); }), "") << c.text;
        EXPECT_FALSE(result) << c.text;
    }
}

TEST(XmlDocument, FileErrorsNameThePath) {
    pxtest::TempFolder folder;
    const std::string missing = (folder.Path() / "missing.px").string();
    const std::string noFormat = (folder.Path() / "noformat.px").string();
    const std::string noContent = (folder.Path() / "nocontent.px").string();
    const std::string broken = (folder.Path() / "broken.px").string();
    pxtest::WriteFile(noFormat, "<R ContentVersion=\"1\"/>");
    pxtest::WriteFile(noContent, "<R FormatVersion=\"1\"/>");
    pxtest::WriteFile(broken, "<R>\n\n<a b=></a>\n</R>\n");

    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {missing, "Unable to open file " + missing},
        {folder.Path().string(), "Unable to open file " + folder.Path().string()},
        {noFormat, "Unable to find 'FormatVersion' at root level in file " + noFormat},
        {noContent, "Unable to find 'ContentVersion' at root level of file " + noContent},
        {broken, "Unable to open/parse file " + broken + ": error on line 3"},
    };
    for (const auto& c : cases) {
        xml::Document doc;
        EXPECT_EQ(Raised([&] { doc.LoadFile(c.path, true); }), c.message);
        bool result = true;
        EXPECT_EQ(Raised([&] { result = doc.LoadFile(c.path, false); }), "") << c.path;
        EXPECT_FALSE(result);
    }
    xml::Document doc;
    EXPECT_EQ(Raised([&] { doc.LoadFile("bad\xFFpath", true); }), "Unable to open file bad\xFFpath");
    EXPECT_FALSE(doc.LoadFile("bad\xFFpath", false));
}

TEST(XmlDocument, LoadingReplacesTheOldTree) {
    xml::Document doc;
    Fill(doc);
    // The text ends at its first NUL byte.
    const char text[] = "<Other FormatVersion=\"1\" ContentVersion=\"2\"><x v=\"1\" t=\"1\"/></Other>\0<ignored/>";
    ASSERT_TRUE(doc.LoadBuffer(std::string(text, sizeof text - 1), true));
    EXPECT_EQ(doc.GetChildCount(), 1u);
    EXPECT_EQ(doc.GetGroup("Project"), nullptr);
    ASSERT_NE(doc.GetRoot(), nullptr);
    EXPECT_EQ(doc.GetRoot()->GetName(), "Other");
    EXPECT_EQ(doc.GetRoot()->GetInt("x", 0), 1);

    // A failed load keeps what was read so far.
    EXPECT_FALSE(doc.LoadBuffer("<R FormatVersion=\"3\"/>", false));
    EXPECT_EQ(doc.GetRoot(), nullptr);
    EXPECT_EQ(doc.GetFormatVersion(), "3");
}

TEST(XmlDocument, RootOwnership) {
    xml::Document doc;
    EXPECT_EQ(doc.CreateRoot(""), nullptr);
    EXPECT_EQ(doc.GetRoot(), nullptr);
    xml::Group* root = doc.CreateRoot("A");
    EXPECT_EQ(doc.GetRoot(), root);
    EXPECT_EQ(doc.GetGroup("A"), root);
    EXPECT_EQ(doc.CreateRoot("B")->GetName(), "B");
    EXPECT_EQ(doc.GetChildCount(), 1u);  // the old root was deleted

    auto unnamed = std::make_unique<xml::Group>("");
    EXPECT_EQ(doc.SetRoot(std::move(unnamed)), nullptr);
    EXPECT_NE(unnamed, nullptr);
    EXPECT_EQ(doc.GetRoot(), nullptr);
    EXPECT_EQ(doc.SetRoot(std::make_unique<xml::Group>("C"))->GetName(), "C");

    // Replacing or removing the root child leaves no dangling root.
    doc.AddElement(std::make_unique<xml::Element>("C", 1));
    EXPECT_EQ(doc.GetRoot(), nullptr);
    doc.CreateRoot("D");
    doc.Remove("D");
    EXPECT_EQ(doc.GetRoot(), nullptr);
    doc.CreateRoot("E");
    EXPECT_NE(doc.RenameGroup("E", "F"), nullptr);
    EXPECT_EQ(doc.GetRoot()->GetName(), "F");
    doc.Clear();
    EXPECT_EQ(doc.GetRoot(), nullptr);
    EXPECT_EQ(doc.GetChildCount(), 0u);

    std::string text;
    EXPECT_EQ(Raised([&] { doc.SaveBuffer(text, true); }), "No root node for document");
    EXPECT_EQ(Raised([&] { doc.SaveFile("/tmp/x.px", true); }), "No root node for file /tmp/x.px");
    EXPECT_FALSE(doc.SaveBuffer(text, false));
}

TEST(XmlDocument, CopiesHoldVersionsAndRoot) {
    xml::Document doc("n.px");
    doc.SetHeaderComment("h");
    Fill(doc);
    const xml::Document copy(doc);
    EXPECT_EQ(copy.GetName(), "");
    EXPECT_EQ(copy.GetHeaderComment(), "");
    EXPECT_EQ(copy.GetRuntimeVersion(), "11.8.1.7");
    ASSERT_NE(copy.GetRoot(), nullptr);
    EXPECT_NE(copy.GetRoot(), doc.GetRoot());
    EXPECT_EQ(copy.GetRoot()->GetGroup("Settings")->GetInt("Seed", 0), 42);

    std::unique_ptr<xml::Node> clone = doc.Clone("other.px");
    auto* cloned = dynamic_cast<xml::Document*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->GetName(), "other.px");
    EXPECT_EQ(cloned->GetContentVersion(), "11.8.1");
    EXPECT_EQ(cloned->GetRoot()->GetName(), "Project");
}

TEST(XmlDocument, SaveFileReplacesTheOldFileOnlyWhenComplete) {
    pxtest::TempFolder folder;
    const fs::path file = folder.Path() / "project.px";
    pxtest::WriteFile(file, "old");

    xml::Document doc;
    Fill(doc);
    doc.GetRoot()->AddElement(std::make_unique<xml::Element>("Big", std::string(20000, 'x')));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string message = Raised([&] { doc.SaveFile(file.string(), true); });
    const bool quiet = doc.SaveFile(file.string(), false);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(message, "Unable to open/write file " + file.string());
    EXPECT_FALSE(quiet);
    EXPECT_EQ(pxtest::ReadFile(file), "old");
    EXPECT_EQ(CountEntries(folder.Path()), 1u);

    ASSERT_TRUE(doc.SaveFile("  " + file.string() + " ", true));  // blanks around the path are dropped
    EXPECT_EQ(CountEntries(folder.Path()), 1u);
    xml::Document back;
    ASSERT_TRUE(back.LoadFile(file.string(), true));
    EXPECT_EQ(back.GetRoot()->GetString("Big", "").size(), 20000u);

    const std::string nowhere = (folder.Path() / "no" / "x.px").string();
    EXPECT_EQ(Raised([&] { doc.SaveFile(nowhere, true); }), "Unable to open file " + nowhere);
    EXPECT_FALSE(doc.SaveFile(nowhere, false));
}

}  // namespace
