#include "core/CoreTranslatorDriver.h"
#include "core/CoreUtf8StringDriver.h"
#include "core/Translator.h"

#include "TestSupport.h"

#include <boost/locale/info.hpp>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Records what it was asked and answers with a fixed text (or the source).
class FakeDriver : public Translator::TranslatorDriver {
public:
    FakeDriver(std::string* lastContext, std::string answer) : lastContext_(lastContext), answer_(std::move(answer)) {}
    std::string Translate(const std::string& context, const std::string& text, int) const override {
        *lastContext_ = context;
        return answer_.empty() ? text : answer_;
    }
    LocaleId GetLocaleId() const override { return id_; }
    void SetLocaleId(const LocaleId& id) override { id_ = id; }

private:
    std::string* lastContext_;
    std::string answer_;
    LocaleId id_{3, 4};
};

// Uninstalls whatever driver a test installed.
struct DriverReset {
    ~DriverReset() { Translator::SetDriver(nullptr); }
};

TEST(Translator, WithoutDriverFillsOnlyTheCount) {
    ASSERT_EQ(LocaleId(), Translator::GetLocaleId());
    EXPECT_EQ("3 agents left", Translator::Translate("ctxDefault", "%n agents left", 3));
    EXPECT_EQ("%n agents left", Translator::Translate("ctxDefault", "%n agents left", -1));
    EXPECT_EQ("0 of 0", Translator::Translate("", u8"%n of %n", 0));
    EXPECT_EQ("Open %1", Translator::Translate(u8"ctxApplication", u8"Open %1"));
}

TEST(Translator, DriverAnswerDecidesWhetherCountIsFilled) {
    DriverReset reset;
    std::string context;
    Translator::SetDriver(std::make_unique<FakeDriver>(&context, ""));
    EXPECT_EQ("2 files", Translator::Translate("", "%n files", 2));
    EXPECT_EQ(std::string(Translator::DefaultContext), context);
    EXPECT_EQ("ctxDefault", context);
    EXPECT_EQ("%n files", Translator::Translate("ctxApplication", "%n files", -1));
    EXPECT_EQ("ctxApplication", context);
    EXPECT_EQ(LocaleId(3, 4), Translator::GetLocaleId());

    // A translated answer comes back as the catalogue has it.
    Translator::SetDriver(std::make_unique<FakeDriver>(&context, "%n Dateien"));
    EXPECT_EQ("%n Dateien", Translator::Translate("ctxApplication", "%n files", 2));
}

// A working folder with gettext catalogues compiled by msgfmt under ./translations.
class Catalogues : public ::testing::Test {
protected:
    void AddCatalogue(const std::string& localeFolder, const std::string& domain, const std::string& po) {
        const fs::path poPath = folder_.Path() / (domain + ".po");
        pxtest::WriteFile(poPath, po);
        const fs::path mo = folder_.Path() / "translations" / localeFolder / "LC_MESSAGES" / (domain + ".mo");
        fs::create_directories(mo.parent_path());
        const std::string out = mo.string();
        const std::string in = poPath.string();
        char* argv[] = {const_cast<char*>("msgfmt"), const_cast<char*>("-o"), const_cast<char*>(out.c_str()),
                        const_cast<char*>(in.c_str()), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(0, posix_spawnp(&pid, "msgfmt", nullptr, nullptr, argv, environ)) << "msgfmt is missing";
        int status = 0;
        ASSERT_EQ(pid, waitpid(pid, &status, 0));
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "msgfmt failed";
    }

    static std::string Header() {
        return "msgid \"\"\nmsgstr \"\"\n"
               "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
               "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";
    }

    pxtest::TempFolder folder_;
    DriverReset reset_;
};

TEST_F(Catalogues, EntriesAreFoundUnderContextWithBar) {
    AddCatalogue("en_US", "pxtr_en_US",
                 Header() +
                     "msgctxt \"ctxApplication|\"\nmsgid \"Open project\"\nmsgstr \"Projekt \xC3\xB6" "ffnen\"\n\n"
                     "msgctxt \"ctxApplication\"\nmsgid \"Close project\"\nmsgstr \"Projekt schlie\xC3\x9F" "en\"\n\n"
                     "msgctxt \"ctxDefault|\"\nmsgid \"Hello\"\nmsgstr \"Hallo\"\n\n"
                     "msgctxt \"ctxApplication|\"\nmsgid \"%n agent\"\nmsgid_plural \"%n agent\"\n"
                     "msgstr[0] \"%n Agent\"\nmsgstr[1] \"%n Agenten\"\n");
    pxtest::WorkingFolder cwd(folder_.Path());
    Translator::SetDriver(std::make_unique<CoreTranslatorDriver>(LocaleId(1, 2)));

    EXPECT_EQ("Projekt \xC3\xB6" "ffnen", Translator::Translate("ctxApplication", "Open project"));
    EXPECT_EQ("Close project", Translator::Translate("ctxApplication", "Close project"));  // no "|": not found
    EXPECT_EQ("Hallo", Translator::Translate("", "Hello"));
    EXPECT_EQ("Hello", Translator::Translate("ctxApplication", "Hello"));
    EXPECT_EQ("%n Agenten", Translator::Translate("ctxApplication", "%n agent", 3));
    EXPECT_EQ("%n Agent", Translator::Translate("ctxApplication", "%n agent", 1));
    EXPECT_EQ("4 item", Translator::Translate("ctxApplication", "%n item", 4));  // untranslated: count filled
    EXPECT_EQ(LocaleId(1, 2), Translator::GetLocaleId());
}

TEST_F(Catalogues, DomainAndLocaleNameFollowTheLocaleId) {
    const std::string entry = "msgctxt \"ctxDefault|\"\nmsgid \"Exit\"\nmsgstr \"";
    AddCatalogue("en_US", "pxtr_en_US", Header() + entry + "Exit (US)\"\n");
    AddCatalogue("en", "pxtr_en_", Header() + entry + "Exit (en)\"\n");
    AddCatalogue("en_GB", "pxtr_en_US", Header() + entry + "wrong domain\"\n");
    pxtest::WorkingFolder cwd(folder_.Path());

    struct Case {
        LocaleId id;
        const char* expected;
        const char* localeName;
    };
    const Case cases[] = {
        {LocaleId(1, 2), "Exit (US)", "en_US.UTF-8"},
        {LocaleId(1, 0), "Exit (en)", "en.UTF-8"},
        {LocaleId(1, 3), "Exit", "en_GB.UTF-8"},  // looks for pxtr_en_GB only
        {LocaleId(2, 4), "Exit", "zh_CN.UTF-8"},
    };
    for (const auto& c : cases) {
        Translator::SetDriver(std::make_unique<CoreTranslatorDriver>(c.id));
        EXPECT_EQ(c.expected, Translator::Translate("ctxDefault", "Exit")) << c.localeName;
        EXPECT_EQ(c.localeName, std::use_facet<boost::locale::info>(CreateTranslationLocale(c.id)).name());
    }
}

TEST_F(Catalogues, CataloguesAreFoundRelativeToTheWorkingFolder) {
    AddCatalogue("en_US", "pxtr_en_US", Header() + "msgctxt \"ctxDefault|\"\nmsgid \"Yes\"\nmsgstr \"Ja\"\n");
    {
        pxtest::TempFolder elsewhere;
        pxtest::WorkingFolder cwd(elsewhere.Path());
        Translator::SetDriver(std::make_unique<CoreTranslatorDriver>(LocaleId(1, 2)));
        EXPECT_EQ("Yes", Translator::Translate("ctxDefault", "Yes"));
    }
    pxtest::WorkingFolder cwd(folder_.Path());
    Translator::SetDriver(std::make_unique<CoreTranslatorDriver>(LocaleId(1, 2)));
    EXPECT_EQ("Ja", Translator::Translate("ctxDefault", "Yes"));
}

TEST_F(Catalogues, DamagedCatalogueIsTreatedAsMissing) {
    pxtest::WriteFile(folder_.Path() / "translations/en_US/LC_MESSAGES/pxtr_en_US.mo",
                      std::string("\xDE\x12\x04\x95\x00\x00\x00\x00\xFF\xFF\xFF\x0F", 12) + std::string(40, '\0'));
    pxtest::WorkingFolder cwd(folder_.Path());
    std::unique_ptr<CoreTranslatorDriver> driver;
    ASSERT_NO_THROW(driver = std::make_unique<CoreTranslatorDriver>(LocaleId(1, 2)));
    Translator::SetDriver(std::move(driver));
    EXPECT_EQ("2 runs", Translator::Translate("ctxDefault", "%n runs", 2));
}

TEST(Translator, UnsetLanguageKeepsUtf8CaseMapping) {
    EXPECT_EQ("C.UTF-8", std::use_facet<boost::locale::info>(CreateTranslationLocale(LocaleId())).name());
    CoreUtf8StringDriver driver{LocaleId()};
    EXPECT_EQ("\xC3\x89T\xC3\x89", driver.ToUpper("\xC3\xA9t\xC3\xA9"));
}

}  // namespace
