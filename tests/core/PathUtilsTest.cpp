#include "core/PathUtils.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(PathUtils, SplitsFolderNameAndExtension) {
    struct Case {
        std::string path, folder, name, withoutExtension, extension;
    };
    const Case cases[] = {
        {"/data/tex/wall.png", "/data/tex", "wall.png", "/data/tex/wall", "png"},
        {"C:\\proj\\tex\\wall.v2.jpg", "C:/proj/tex", "wall.v2.jpg", "C:\\proj\\tex\\wall.v2", "jpg"},
        {"rel/dir.d/wall", "rel/dir.d", "wall", "rel/dir.d/wall", ""},
        {"/wall.png", "/", "wall.png", "/wall", "png"},
        {"wall.png", "", "wall.png", "wall", "png"},
        {"/data/.profile", "/data", ".profile", "/data/.profile", ""},
        {"/data/..", "/data", "..", "/data/..", ""},
        {"/data/out/", "/data/out", "", "/data/out/", ""},
        {"/data/wall.", "/data", "wall.", "/data/wall", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetParentDirectory(c.path), c.folder) << c.path;
        EXPECT_EQ(GetFileName(c.path), c.name) << c.path;
        std::string withoutExtension = "old";
        std::string extension = "old";
        SplitPathExtension(c.path, withoutExtension, extension);
        EXPECT_EQ(withoutExtension, c.withoutExtension) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
    }
}

TEST(PathUtils, MakesAbsoluteAgainstTheCurrentFolder) {
    pxtest::TempFolder folder;
    pxtest::WorkingFolder inside(folder.Path());
    const std::filesystem::path current = std::filesystem::current_path();
    EXPECT_EQ(MakeAbsolutePath("tex/wall.png"), (current / "tex/wall.png").string());
    EXPECT_EQ(MakeAbsolutePath("/abs/wall.png"), "/abs/wall.png");
    EXPECT_EQ(MakeAbsolutePath(""), "");
}

TEST(PathUtils, SafeFileNamesStayOneComponent) {
    struct Case {
        std::string name, safe;
    };
    const Case cases[] = {
        {"wall", "wall"},         {"Wall 2.v1", "Wall 2.v1"}, {"../../etc/passwd", ".._.._etc_passwd"},
        {"a\\b", "a_b"},          {".", "_"},                 {"..", "_"},
        {"", "_"},                {"...", "..."},             {std::string("a\0b", 3), "a_b"},
        {"/", "_"},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeSafeFileName(c.name), c.safe) << c.name;
}

TEST(PathUtils, IsDirectoryTrimsSpacesAndNeedsAFolder) {
    const pxtest::TempFolder temp;
    const std::filesystem::path folder = temp.Path() / "out dir";
    std::filesystem::create_directory(folder);
    pxtest::WriteFile(temp.Path() / "plain.txt", "x");
    std::filesystem::create_directory_symlink(folder, temp.Path() / "link");
    struct Case {
        std::string text;
        bool directory;
    };
    const Case cases[] = {
        {folder.string(), true},
        {"  " + folder.string() + "   ", true},
        {(temp.Path() / "link").string(), true},
        {(temp.Path() / "plain.txt").string(), false},
        {(temp.Path() / "missing").string(), false},
        {"\t" + folder.string(), false},
        {"", false},
        {"    ", false},
        {std::string("\xff\xfe"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsDirectory(c.text), c.directory) << c.text;
    // A relative name is taken from the current folder.
    const pxtest::WorkingFolder working(temp.Path());
    EXPECT_TRUE(IsDirectory(" out dir "));
    EXPECT_FALSE(IsDirectory("plain.txt"));
}

}  // namespace
