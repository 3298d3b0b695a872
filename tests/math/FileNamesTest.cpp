#include "math/FileNames.h"

#include "FileTestUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using mathtest::TempDir;
using Names = std::vector<std::string>;

TEST(FileNames, FindsTheFirstFreeNumberedName) {
    TempDir dir;
    mathtest::WriteBytes(dir / "wall.png", {1});
    mathtest::WriteBytes(dir / "wall_1.png", {1});
    std::filesystem::create_directory(dir / "wall_2.png");  // a folder takes a name too

    std::string result = "unchanged";
    ASSERT_TRUE(FindFreeFileName(dir / "wall.png", result, 100));
    EXPECT_EQ(result, dir / "wall_3.png");

    // Only `limit` names are tried, the path itself first.
    result = "unchanged";
    EXPECT_FALSE(FindFreeFileName(dir / "wall.png", result, 3));
    EXPECT_FALSE(FindFreeFileName(dir / "wall.png", result, 0));
    EXPECT_FALSE(FindFreeFileName(dir / "wall.png", result, -5));
    EXPECT_EQ(result, "unchanged");

    ASSERT_TRUE(FindFreeFileName(dir / "floor.png", result, 1));
    EXPECT_EQ(result, dir / "floor.png");

    // A name without extension gets no trailing dot.
    mathtest::WriteBytes(dir / "plain", {1});
    ASSERT_TRUE(FindFreeFileName(dir / "plain", result, 5));
    EXPECT_EQ(result, dir / "plain_1");
}

TEST(FileNames, ADanglingLinkIsNotAFreeName) {
    TempDir dir;
    TempDir elsewhere;
    std::filesystem::create_symlink(elsewhere / "target.png", dir.Path() / "wall.png");
    std::string result;
    ASSERT_TRUE(FindFreeFileName(dir / "wall.png", result, 10));
    EXPECT_EQ(result, dir / "wall_1.png");
}

TEST(FileNames, AMissingFolderHasNoFreeName) {
    TempDir dir;
    std::string result = "unchanged";
    EXPECT_FALSE(FindFreeFileName(dir / "missing/wall.png", result, 10));
    EXPECT_FALSE(FindFreeFileName("wall.png", result, 10));  // no folder part at all
    mathtest::WriteBytes(dir / "file", {1});
    EXPECT_FALSE(FindFreeFileName(dir / "file/wall.png", result, 10));  // a file is not a folder
    EXPECT_EQ(result, "unchanged");
    EXPECT_EQ(MakeFreeFileNameWithExtension(dir / "missing/wall", "png"), "");
}

TEST(FileNames, FreeNameWithExtensionStaysInTheBaseFolder) {
    TempDir dir;
    mathtest::WriteBytes(dir / "wall.png", {1});
    struct Case {
        std::string base, expected;
    };
    const Case cases[] = {
        {dir / "wall", dir / "wall_1.png"},
        {dir / "wall.tga", dir / "wall_1.png"},      // the extension is replaced
        {dir / "brick.v2.tex", dir / "brick.v2.png"},  // only the last one
        {dir.Path().string() + "\\stone", dir / "stone.png"},
        {dir / "..", dir / "_.png"},  // never the parent folder
        {dir / ".", dir / "_.png"},
        {dir.Path().string() + "/", dir / "_.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeFreeFileNameWithExtension(c.base, "png"), c.expected) << c.base;
    EXPECT_EQ(MakeFreeFileNameWithExtension(dir / "bad\xC3(", "png"), "");  // not UTF-8
}

TEST(FileNames, NativePathsUseSlashes) {
    EXPECT_EQ(MakeNativePath("C:\\tex\\wall.png"), "C:/tex/wall.png");
    EXPECT_EQ(MakeNativePath("/tex/wall.png"), "/tex/wall.png");
}

}  // namespace
