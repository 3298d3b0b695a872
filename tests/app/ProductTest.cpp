#include "app/Product.h"

#include "AppTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The base product with no help files of its own.
class PlainProduct : public product::Product {
public:
    PlainProduct() : Product("Plain") {}
    std::vector<std::string> GetHelpFiles() const override { return {}; }
};

TEST(Product, CapabilitiesVersionsAndHelpFiles) {
    const product::PedorixProduct pedorix;
    const PlainProduct plain;
    EXPECT_EQ("Pedorix", pedorix.GetName());
    struct Case {
        int capability;
        bool pedorix;
        bool plain;
    };
    const Case cases[] = {{4, true, false}, {5, true, true}, {6, true, true},
                          {0, false, false}, {3, false, false}, {7, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.pedorix, pedorix.HasCapability(c.capability)) << c.capability;
        EXPECT_EQ(c.plain, plain.HasCapability(c.capability)) << c.capability;
    }

    EXPECT_EQ(0x0B080701u, ProgramVersion);
    EXPECT_EQ("11.8", GetVersionText());
    EXPECT_EQ("11-8", GetVersionDirectoryName());
    EXPECT_EQ("11.8.7.1", GetProgramVersionString());

    const std::vector<std::string> helpFiles = {"Pedorix.qch", "PedorixPythonSDK_11_8.qch"};
    EXPECT_EQ(helpFiles, pedorix.GetHelpFiles());
    const std::vector<LocaleId> locales = {LocaleId(1, 2), LocaleId(2, 4)};
    EXPECT_EQ(locales, pedorix.GetSupportedLocales());
    EXPECT_EQ(locales, plain.GetSupportedLocales());
}

const std::string kHeader =
    "Open Source Software Dependency\t\tSource Link\n===============================\t\t===========";

std::string ListIn(const apptest::TempFolder& folder) {
    return OSSDependencies::S_GetOSSInfoString("Pedorix", "PedorixConsole", folder.Path().string());
}

TEST(OpenSourceList, ListsTheRowsSelectedForTheApplication) {
    struct Case {
        const char* csv;
        std::string expected;
    };
    const Case cases[] = {
        // Only an exact "1" selects a row; the version is not printed.
        {"Name,Version,Link,PedorixConsole\nBoost,1.74,https://boost.example,1\nZlib,1.2,https://z.example,0\n"
         "Tbb,2021,https://tbb.example,yes\n",
         kHeader + "\nBoost\n\t\t\t\t\thttps://boost.example\n"},
        // A row without a name is skipped; file order is kept.
        {"Name,Version,Link,PedorixConsole\n,1,https://none.example,1\nB,2,https://b.example,1\nA,3,a,1\n",
         kHeader + "\nB\n\t\t\t\t\thttps://b.example\nA\n\t\t\t\t\ta\n"},
        // Columns are found by name, in any order.
        {"Link,Name,PedorixConsole,Version\nhttps://s.example,SQLite,1,3.40\n",
         kHeader + "\nSQLite\n\t\t\t\t\thttps://s.example\n"},
        // A short row is skipped.
        {"Name,Version,Link,PedorixConsole\nShort,1\nLong,1,l,1\n", kHeader + "\nLong\n\t\t\t\t\tl\n"},
        // Without the application's column nothing is listed.
        {"Name,Version,Link,Other\nBoost,1,b,1\n", kHeader + "\n"},
        {"Name,Version,Link,PedorixConsole\n", kHeader + "\n"},
    };
    for (const Case& c : cases) {
        apptest::TempFolder folder;
        apptest::WriteFile(folder.Path() / "OSS" / "Pedorix_oss_info.csv", c.csv);
        EXPECT_EQ(c.expected, ListIn(folder)) << c.csv;
    }
}

TEST(OpenSourceList, WithoutAFileOnlyTheHeadingIsShown) {
    apptest::TempFolder folder;
    EXPECT_EQ(kHeader + "\n", ListIn(folder));
    std::string error;
    EXPECT_TRUE(ReadOSSInfo("Pedorix", "PedorixConsole", folder.Path().string(), &error).empty());
    EXPECT_EQ("Could not read from file: " + (folder.Path() / "OSS" / "Pedorix_oss_info.csv").string(), error);
}

TEST(OpenSourceList, AListReadIsKeptForTheProcess) {
    apptest::TempFolder folder;
    const auto file = folder.Path() / "OSS" / "Pedorix_oss_info.csv";
    apptest::WriteFile(file, "Name,Version,Link,PedorixConsole\nFirst,1,f,1\n");
    const std::vector<OSSInfo> first = ReadOSSInfo("Pedorix", "PedorixConsole", folder.Path().string(), nullptr);
    ASSERT_EQ(1u, first.size());
    EXPECT_EQ("First", first[0].name);
    EXPECT_EQ("1", first[0].version);
    EXPECT_EQ("f", first[0].link);
    apptest::WriteFile(file, "Name,Version,Link,PedorixConsole\nSecond,2,s,1\n");
    EXPECT_EQ("First", ReadOSSInfo("Pedorix", "PedorixConsole", folder.Path().string(), nullptr).at(0).name);

    // Another file or another application column is read on its own.
    apptest::TempFolder other;
    apptest::WriteFile(other.Path() / "OSS" / "Pedorix_oss_info.csv",
                       "Name,Version,Link,PedorixConsole,Viewer\nOther,1,o,1,0\nView,1,v,0,1\n");
    EXPECT_EQ("Other", ReadOSSInfo("Pedorix", "PedorixConsole", other.Path().string(), nullptr).at(0).name);
    EXPECT_EQ("View", ReadOSSInfo("Pedorix", "Viewer", other.Path().string(), nullptr).at(0).name);

    std::vector<std::string> names;
    ForEachOSSDependency("Pedorix", "PedorixConsole", other.Path().string(),
                         [&names](const std::string& name, const std::string&, const std::string&) {
                             names.push_back(name);
                         });
    EXPECT_EQ(std::vector<std::string>{"Other"}, names);
}

}  // namespace
