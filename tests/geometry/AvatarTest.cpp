#include "geometry/Avatar.h"

#include "core/XmlTree.h"
#include "math/Tri3d.h"

#include "tests/math/MathTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using px::Avatar;
using px::Walker;

constexpr double kHeight = 1.75;
constexpr double kCycleDistance = 1.706116;
constexpr double kCycleTime = 1.1666667;

TEST(AvatarWalkCycle, ScalesTheCycleToHeightAndSpeed) {
    EXPECT_NEAR(1.4624, ComputeNaturalWalkSpeed(kHeight, kCycleDistance, kCycleTime), 1e-4);
    EXPECT_NEAR(0.853058, ComputeHalfCycleDistance(kHeight, kCycleDistance), 1e-12);

    struct Case {
        double speed;
        double factor;
        double halfStride;
        double tolerance;
    };
    const std::vector<Case> cases = {
        {2.0, 1.0, 0.853058, 1e-12},          // at or above the natural speed
        {1.4624, 1.0, 0.853058, 1e-12},
        {0.7, 0.4787, 0.4083, 1e-4},          // in proportion below it
        {0.1, 0.2, 0.1706116, 1e-12},         // never below 0.2 of it
        {0.0, 0.2, 0.1706116, 1e-12},
    };
    Walker walker;
    walker.walkCycleDistance = kCycleDistance;
    walker.walkCycleTime = kCycleTime;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        EXPECT_NEAR(c.factor, ComputeStrideFactor(c.speed, kHeight, kCycleDistance, kCycleTime), c.tolerance);
        EXPECT_NEAR(c.halfStride, ComputeHalfStrideLength(c.speed, kHeight, kCycleDistance, kCycleTime),
                    c.tolerance);
        EXPECT_EQ(ComputeStrideFactor(c.speed, kHeight, kCycleDistance, kCycleTime),
                  walker.GetStrideFactor(c.speed, kHeight));
        EXPECT_EQ(ComputeHalfStrideLength(c.speed, kHeight, kCycleDistance, kCycleTime),
                  walker.GetHalfStrideLength(c.speed, kHeight));
    }

    // Twice the height: twice the natural speed and the half cycle.
    EXPECT_NEAR(2 * ComputeNaturalWalkSpeed(kHeight, kCycleDistance, kCycleTime),
                ComputeNaturalWalkSpeed(3.5, kCycleDistance, kCycleTime), 1e-12);
    EXPECT_NEAR(2 * 0.853058, ComputeHalfCycleDistance(3.5, kCycleDistance), 1e-12);
    EXPECT_NEAR(2 * 0.853058, ComputeHalfStrideLength(3.0, 3.5, kCycleDistance, kCycleTime), 1e-12);
    EXPECT_EQ(2.0, ComputeHeightScale(3.25));
    EXPECT_EQ(1.0, ComputeHeightScale(1.75));
}

TEST(AvatarWalkCycle, PointsStretchBelowTheThresholdAndMoveUpAboveIt) {
    // Height 2.05 scales by 1.2.
    EXPECT_TRUE(VecNear(ScaleAvatarPointToHeight({0, 1.0, 0}, 1.5, 2.05), {0, 1.2, 0}, 1e-12));
    EXPECT_TRUE(VecNear(ScaleAvatarPointToHeight({0, 1.6, 0}, 1.5, 2.05), {0, 1.9, 0}, 1e-12));
    EXPECT_TRUE(VecNear(ScaleAvatarPointToHeight({0, 1.5, 0}, 1.5, 2.05), {0, 1.8, 0}, 1e-12));
    EXPECT_TRUE(VecNear(ScaleAvatarPointToHeight({2, 1.0, -3}, 1.5, 2.05), {2, 1.2, -3}, 1e-12));
    // The top of the figure moves up by the stretch of the part below.
    EXPECT_TRUE(VecNear(ScaleAvatarPointToHeight({0, 1.75, 0}, 1.5, 1.0), {0, 1.0, 0}, 1e-12));
}

TEST(AvatarWalkCycle, OnlyStates034Stand) {
    for (const int state : {0, 3, 4}) EXPECT_TRUE(IsStandingMovementState(state)) << state;
    for (const int state : {1, 2, 5, -1, 99}) EXPECT_FALSE(IsStandingMovementState(state)) << state;
}

TEST(AvatarIds, BuiltInAvatarsHaveFixedIds) {
    EXPECT_EQ("3f9b3037-ea01-4709-9675-741b00295335", GetDefaultAvatarGlobalID().ToString());
    EXPECT_EQ("f48412fc-7ec4-4ebf-ab2a-d2953fe573f2", GetSimpleAvatarGlobalID().ToString());
    EXPECT_EQ(&GetDefaultAvatarGlobalID(), &GetDefaultAvatarGlobalID());
    EXPECT_EQ(&GetSimpleAvatarGlobalID(), &GetSimpleAvatarGlobalID());
}

TEST(AvatarTexts, NamesFallBackToTheDefaultLocaleButTheEnglishNameDoesNot) {
    const LocaleId enGB = LocaleId::FromCodes("en", "GB");
    const LocaleId zhCN = LocaleId::FromCodes("zh", "CN");
    Avatar avatar;
    avatar.SetDefaultLocale(enGB);
    avatar.SetName("Walker", enGB);
    avatar.SetDescription("A British walker.", enGB);
    for (const LocaleId& locale : {enGB, zhCN, kEnglishUnitedStates}) {
        EXPECT_EQ("Walker", avatar.GetName(locale));
        EXPECT_EQ("A British walker.", avatar.GetDescription(locale));
    }
    EXPECT_EQ("", avatar.GetEnglishName());

    avatar.SetDescription("An American walker.", kEnglishUnitedStates);
    EXPECT_EQ("", avatar.GetName(kEnglishUnitedStates));  // the entry exists, its name is empty
    EXPECT_EQ("", avatar.GetEnglishName());
    avatar.SetName("Stroller", kEnglishUnitedStates);
    EXPECT_EQ("Stroller", avatar.GetEnglishName());
    EXPECT_EQ("An American walker.", avatar.GetDescription(kEnglishUnitedStates));
    EXPECT_EQ("Walker", avatar.GetName(zhCN));

    // The locales stay ordered by language, then country.
    std::vector<LocaleId> locales;
    for (const auto& [locale, strings] : avatar.GetLocaleStrings()) locales.push_back(locale);
    EXPECT_TRUE(std::is_sorted(locales.begin(), locales.end()));
    EXPECT_EQ(2u, locales.size());

    // Without the locale and without a default entry: one shared empty text.
    const Avatar bare;
    EXPECT_EQ("", bare.GetName(zhCN));
    EXPECT_EQ(&bare.GetName(zhCN), &bare.GetDescription(enGB));
}

TEST(AvatarTexts, LocaleStringsNeedBothValuesToRead) {
    AvatarLocaleStrings strings{"old name", "old description"};
    EXPECT_FALSE(strings.ReadXml(nullptr));

    xml::Group nameOnly("Locale");
    nameOnly.AddElement(std::make_unique<xml::Element>("Name", std::string("New")));
    EXPECT_FALSE(strings.ReadXml(&nameOnly));
    xml::Group descriptionAsGroup("Locale");
    descriptionAsGroup.AddElement(std::make_unique<xml::Element>("Name", std::string("New")));
    descriptionAsGroup.AddGroup("Description");
    EXPECT_FALSE(strings.ReadXml(&descriptionAsGroup));
    EXPECT_EQ((AvatarLocaleStrings{"old name", "old description"}), strings);

    const AvatarLocaleStrings written{"Läufer \"A\"", ""};
    EXPECT_FALSE(written.WriteXml(nullptr));
    xml::Group group("en_US");
    ASSERT_TRUE(written.WriteXml(&group));
    EXPECT_EQ(2u, group.GetChildCount());
    ASSERT_NE(nullptr, group.GetElement("Name"));
    EXPECT_EQ(xml::TextType, group.GetElement("Name")->GetType());
    EXPECT_EQ("", group.GetElement("Description")->GetValue());
    ASSERT_TRUE(strings.ReadXml(&group));
    EXPECT_EQ(written, strings);
}

TEST(AvatarWalkers, MissingLevelsGiveTheSharedEmptyWalker) {
    Avatar avatar;
    const auto low = std::make_shared<Walker>();
    low->neckHeight = 1.4682;
    avatar.SetWalker(0, low);
    EXPECT_TRUE(avatar.HasWalker(0));
    EXPECT_FALSE(avatar.HasWalker(1));
    EXPECT_EQ(low, avatar.GetWalker(0));
    const std::shared_ptr<Walker>& missing = avatar.GetWalker(1);
    ASSERT_TRUE(missing);
    EXPECT_TRUE(*missing == Walker());
    EXPECT_EQ(&missing, &Avatar().GetWalker(0));

    avatar.SetWalker(0, nullptr);
    EXPECT_FALSE(avatar.HasWalker(0));
}

AvatarMesh MakeFrame(double normalY) {
    const AvatarTriangle a(Tri3d({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    const AvatarTriangle b({0, 1, 0}, {0, 2, 0}, {1, 2, 0}, {0, normalY, 1}, {0, 0, 1}, {0, 0, 1});
    return {a, b};
}

Walker MakeWalker() {
    Walker walker;
    walker.neckHeight = 1.4682;
    walker.walkCycleDistance = kCycleDistance;
    walker.walkCycleTime = kCycleTime;
    walker.idleCycleTime = 6.0;
    walker.walkFrames = {MakeFrame(0), MakeFrame(0)};
    walker.idleFrames = {MakeFrame(0)};
    walker.standFrame = MakeFrame(0);
    return walker;
}

TEST(AvatarWalkers, TrianglesCarryTheirUnitNormal) {
    const AvatarTriangle t(Tri3d({0, 0, 0}, {2, 0, 0}, {0, 3, 0}));
    EXPECT_EQ(Vec3d(2, 0, 0), t.positions[1]);
    for (const Vec3d& n : t.normals) EXPECT_EQ(Vec3d(0, 0, 1), n);
    const AvatarTriangle zero;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Vec3d(), zero.positions[k]);
        EXPECT_EQ(Vec3d(), zero.normals[k]);
    }
    const AvatarTriangle degenerate(Tri3d({1, 1, 1}, {1, 1, 1}, {2, 2, 2}));
    EXPECT_EQ(Vec3d(), degenerate.normals[0]);
}

TEST(AvatarWalkers, ApproximateEqualityAllowsTheToleranceExactEqualityNothing) {
    const Walker base = MakeWalker();
    EXPECT_TRUE(base == MakeWalker());
    EXPECT_TRUE(base.IsEqual(MakeWalker(), 0.0));

    Walker nudged = MakeWalker();
    nudged.standFrame = MakeFrame(0.0005);
    EXPECT_FALSE(base == nudged);
    EXPECT_TRUE(base.IsEqual(nudged, 0.001));
    EXPECT_FALSE(base.IsEqual(nudged, 0.0001));

    struct Change {
        const char* name;
        void (*apply)(Walker&);
        bool withinMilli;  // still equal with t = 0.001
    };
    const std::vector<Change> changes = {
        {"neck height", [](Walker& w) { w.neckHeight += 0.0005; }, true},
        {"cycle time", [](Walker& w) { w.walkCycleTime += 0.002; }, false},
        {"idle time", [](Walker& w) { w.idleCycleTime -= 0.0009; }, true},
        {"walk frame moved", [](Walker& w) { w.walkFrames[1] = MakeFrame(0.01); }, false},
        {"idle frame missing", [](Walker& w) { w.idleFrames.clear(); }, false},
        {"triangle missing", [](Walker& w) { w.standFrame.pop_back(); }, false},
        {"NaN distance", [](Walker& w) { w.walkCycleDistance = std::nan(""); }, false},
        {"NaN normal", [](Walker& w) { w.standFrame[0].normals[2].x = std::nan(""); }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Walker changed = MakeWalker();
        change.apply(changed);
        EXPECT_FALSE(base == changed);
        EXPECT_EQ(change.withinMilli, base.IsEqual(changed, 0.001));
        EXPECT_EQ(change.withinMilli, changed.IsEqual(base, 0.001));
    }
    // NaN differs even from itself.
    Walker withNan = MakeWalker();
    withNan.neckHeight = std::nan("");
    EXPECT_FALSE(withNan == withNan);
    EXPECT_FALSE(withNan.IsEqual(withNan, 1.0));
}

TEST(AvatarWalkers, AvatarsAreExactlyEqualOnlyWithTheSameWalkerObjects) {
    auto makeAvatar = [](std::shared_ptr<Walker> walker) {
        Avatar avatar;
        avatar.SetID(GetDefaultAvatarGlobalID());
        avatar.SetActorGlobalID(px::GlobalID::S_FromString("f798b94f-e216-41e1-8ec7-f497b820ea9d"));
        avatar.SetDefaultLocale(kEnglishUnitedStates);
        avatar.SetName("Default", kEnglishUnitedStates);
        avatar.SetDescription("A generic avatar.", kEnglishUnitedStates);
        avatar.SetWalker(1, std::move(walker));
        return avatar;
    };
    const auto shared = std::make_shared<Walker>(MakeWalker());
    const Avatar a = makeAvatar(shared);
    EXPECT_TRUE(a == makeAvatar(shared));
    EXPECT_TRUE(a.IsEqual(makeAvatar(shared), 0.0));

    // Equal walkers in other objects: approximately equal only.
    const Avatar twin = makeAvatar(std::make_shared<Walker>(MakeWalker()));
    EXPECT_FALSE(a == twin);
    EXPECT_TRUE(a.IsEqual(twin, 0.0));
    Walker nudged = MakeWalker();
    nudged.standFrame = MakeFrame(0.0005);
    EXPECT_TRUE(a.IsEqual(makeAvatar(std::make_shared<Walker>(nudged)), 0.001));
    EXPECT_FALSE(a.IsEqual(makeAvatar(std::make_shared<Walker>(nudged)), 0.0001));

    // Ids, texts and levels must match in both forms.
    Avatar otherId = makeAvatar(shared);
    otherId.SetID(GetSimpleAvatarGlobalID());
    Avatar otherActor = makeAvatar(shared);
    otherActor.SetActorGlobalID(px::GlobalID());
    Avatar otherText = makeAvatar(shared);
    otherText.SetDescription("Another avatar.", kEnglishUnitedStates);
    Avatar extraLocale = makeAvatar(shared);
    extraLocale.SetName("Default", LocaleId::FromCodes("zh", "CN"));
    Avatar otherLevel = makeAvatar(nullptr);
    otherLevel.SetWalker(0, shared);
    Avatar extraLevel = makeAvatar(shared);
    extraLevel.SetWalker(0, shared);
    for (const Avatar* other : {&otherId, &otherActor, &otherText, &extraLocale, &otherLevel, &extraLevel}) {
        EXPECT_FALSE(a == *other);
        EXPECT_FALSE(a.IsEqual(*other, 1.0));
        EXPECT_FALSE(other->IsEqual(a, 1.0));
    }
}

}  // namespace
