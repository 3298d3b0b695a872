#include "RasterTestSupport.h"

#include "engine/BucketQueue.h"
#include "tests/math/ScriptedRandom.h"

#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <memory>

namespace {

using namespace enginetest;

struct Offset8 {
    int column;
    int row;
};

TEST(BucketQueue, TakesLevelsInOrderAcrossTheRingAndPushOrderWithinALevel) {
    BucketQueue queue(40, 43);
    EXPECT_EQ(queue.buckets.size(), 44u);
    EXPECT_EQ(queue.current, 40);
    EXPECT_EQ(queue.pending, 0u);
    // Levels 43 .. 83 wrap round the ring of 44 buckets.
    queue.Push(83, {1, 0});
    queue.Push(40, {2, 0});
    queue.Push(50, {3, 0});
    queue.Push(40, {4, 0});
    EXPECT_EQ(queue.pending, 4u);

    BucketQueue::Cell cell;
    std::vector<std::pair<std::int64_t, int>> taken;
    while (queue.Take(cell)) {
        taken.emplace_back(queue.current, cell.column);
        if (cell.column == 3) queue.Push(93, {5, 0});  // within 43 of 50
    }
    EXPECT_EQ(taken, (std::vector<std::pair<std::int64_t, int>>{{40, 2}, {40, 4}, {50, 3}, {83, 1}, {93, 5}}));
    EXPECT_EQ(queue.pending, 0u);
    EXPECT_FALSE(queue.Take(cell));
    EXPECT_EQ(queue.current, 93);
}

template <class T>
class RasterPropagation : public ::testing::Test {
protected:
    static constexpr std::uint32_t kUnset = Width<T>::kUnset;
    static constexpr std::uint32_t kBlocked = Width<T>::kBlocked;
};
TYPED_TEST_SUITE(RasterPropagation, CellTypes);

TYPED_TEST(RasterPropagation, SingleSeedSpreadsOverTheTwentyCellStencil) {
    Raster<TypeParam> raster = MakeRaster<TypeParam>(5, 5, this->kUnset);
    SetRaw(raster, 2, 2, 0);
    const double result = raster.Propagate(0.0, 0.0, raster.GetMaxValue(), nullptr, true);
    EXPECT_EQ(Raws(raster), (std::vector<std::uint32_t>{28, 22, 20, 22, 28,  //
                                                         22, 14, 10, 14, 22,  //
                                                         20, 10, 0,  10, 20,  //
                                                         22, 14, 10, 14, 22,  //
                                                         28, 22, 20, 22, 28}));
    // The last entry taken is a stale one at level 42.
    EXPECT_DOUBLE_EQ(result, 4.2);
}

TYPED_TEST(RasterPropagation, LimitsAndEmptyRuns) {
    const std::uint32_t unset = this->kUnset;
    {
        SCOPED_TRACE("no seed: nothing written, the result is base");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(4, 3, unset);
        EXPECT_DOUBLE_EQ(raster.Propagate(1.0, 2.0, 0.5, raster.GetMaxValue(), nullptr, true), 0.5);
        EXPECT_EQ(Raws(raster), std::vector<std::uint32_t>(12, unset));
    }
    {
        SCOPED_TRACE("base above limit: the seed is queued but nothing is written");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(4, 3, unset);
        SetRaw(raster, 1, 1, 7);
        EXPECT_DOUBLE_EQ(raster.Propagate(0.7, 5.0, 3.0, nullptr, true), 5.0);
        std::vector<std::uint32_t> expected(12, unset);
        expected[5] = 7;
        EXPECT_EQ(Raws(raster), expected);
    }
    {
        SCOPED_TRACE("seeds outside the grid are skipped");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(4, 3, unset);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const TypeParam reached = raster.PropagateFromSeeds(
            {Vec2f(-3.0f, 1.0f), Vec2f(4.0f, 0.0f), Vec2f(nan, 1.0f), Vec2f(1.0f, 1e30f), Vec2f(2.7f, 1.2f)}, 0, 0,
            nullptr);
        EXPECT_EQ(reached, 0u);
        EXPECT_EQ(Picture(raster, 0), (std::vector<std::string>{"....", "..x.", "...."}));
    }
    {
        SCOPED_TRACE("limit 30: farther cells stay unset");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(9, 1, unset);
        SetRaw(raster, 0, 0, 0);
        EXPECT_DOUBLE_EQ(raster.Propagate(0.0, 0.0, 3.0, nullptr, true), 3.0);
        EXPECT_EQ(Raws(raster), (std::vector<std::uint32_t>{0, 10, 20, 30, unset, unset, unset, unset, unset}));
    }
}

TYPED_TEST(RasterPropagation, BlockedCellsStopTheOuterRing) {
    const std::uint32_t unset = this->kUnset;
    const std::uint32_t blocked = this->kBlocked;
    // With limit 22 a seed reaches a knight cell only directly, at 22; from
    // a neighbour it would take 24.
    for (const bool withWall : {false, true}) {
        Raster<TypeParam> raster = MakeRaster<TypeParam>(5, 5, unset);
        SetRaw(raster, 2, 2, 0);
        if (withWall) SetRaw(raster, 2, 1, blocked);
        raster.Propagate(0.0, 0.0, 2.2, nullptr, true);
        SCOPED_TRACE(withWall ? "beside a blocked cell" : "in open floor");
        EXPECT_EQ(Raw(raster, 0, 3), withWall ? unset : 22u);
        EXPECT_EQ(Raw(raster, 4, 1), withWall ? unset : 22u);
        EXPECT_EQ(Raw(raster, 1, 1), 14u);
        EXPECT_EQ(Raw(raster, 2, 4), 20u);  // two straight steps cost 20 either way
        EXPECT_EQ(Raw(raster, 2, 1), withWall ? blocked : 10u);
    }
}

TYPED_TEST(RasterPropagation, BlockedSeedsTakeBaseAndOtherValuesAreNeverEntered) {
    const std::uint32_t unset = this->kUnset;
    const std::uint32_t blocked = this->kBlocked;
    Raster<TypeParam> raster = MakeRaster<TypeParam>(5, 1, unset);
    SetRaw(raster, 0, 0, blocked);
    SetRaw(raster, 2, 0, 500);  // an earlier mark: neither entered nor a wall
    const double result = raster.Propagate(raster.GetBlockedValue(), raster.GetBlockedValue(), 0.0,
                                           raster.GetMaxValue(), nullptr, true);
    // The mark is stepped over through the outer ring of (1, 0).
    EXPECT_EQ(Raws(raster), (std::vector<std::uint32_t>{0, 10, 500, 30, 40}));
    EXPECT_DOUBLE_EQ(result, 4.0);
}

TYPED_TEST(RasterPropagation, SeedsExpandInColumnMajorOrder) {
    const std::uint32_t unset = this->kUnset;
    const std::uint32_t blocked = this->kBlocked;
    // Diagonal seeds (3, 2) and (2, 3): (2, 3) comes first column by column
    // and still sees (3, 2) as blocked, so it skips the outer ring; (3, 2)
    // comes after it and expands to the ring.
    Raster<TypeParam> raster = MakeRaster<TypeParam>(7, 6, unset);
    SetRaw(raster, 3, 2, blocked);
    SetRaw(raster, 2, 3, blocked);
    raster.Propagate(raster.GetBlockedValue(), raster.GetBlockedValue(), 0.0, raster.GetMaxValue(), nullptr, true);
    EXPECT_EQ(Raw(raster, 0, 2), 24u);  // knight of (2, 3), reached through (1, 2)
    EXPECT_EQ(Raw(raster, 5, 1), 22u);  // knight of (3, 2), reached directly
    EXPECT_EQ(Raw(raster, 3, 2), 0u);
    EXPECT_EQ(Raw(raster, 2, 3), 0u);
}

TYPED_TEST(RasterPropagation, GeneratorDrawsTwicePerCellAndJitters) {
    const std::uint32_t unset = this->kUnset;
    std::vector<double> script;
    for (int i = 0; i < 2 * 6 * 4; ++i) script.push_back(std::fmod(i * 0.37, 1.0));

    auto run = [&](bool seeded) {
        Raster<TypeParam> raster = MakeRaster<TypeParam>(6, 4, unset);
        if (seeded) SetRaw(raster, 1, 1, 0);
        auto generator = std::make_shared<ScriptedRandom>(script);
        const double result = raster.Propagate(0.0, 0.0, raster.GetMaxValue(), generator, true);
        EXPECT_EQ(generator->Draws(), 48u);
        return std::make_pair(Raws(raster), result);
    };
    const auto first = run(true);
    const auto second = run(true);
    EXPECT_EQ(first, second);
    const auto unseeded = run(false);
    EXPECT_EQ(unseeded.first, std::vector<std::uint32_t>(24, unset));
    EXPECT_DOUBLE_EQ(unseeded.second, 0.0);

    // Jitter changes the distances but keeps every cell reached and the
    // seed at 0.
    Raster<TypeParam> plain = MakeRaster<TypeParam>(6, 4, unset);
    SetRaw(plain, 1, 1, 0);
    plain.Propagate(0.0, 0.0, plain.GetMaxValue(), nullptr, true);
    EXPECT_NE(first.first, Raws(plain));
    EXPECT_EQ(first.first[7], 0u);
    for (const std::uint32_t raw : first.first) EXPECT_LT(raw, 200u);
}

TYPED_TEST(RasterPropagation, StepsStayInTheRingWhateverTheGenerator) {
    // A generator outside [0, 1) (or NaN) must not break the queue: steps are
    // held to 1 .. 43 and the seed still spreads over the raster.
    Raster<TypeParam> raster = MakeRaster<TypeParam>(5, 5, this->kUnset);
    SetRaw(raster, 0, 0, 0);
    auto generator = std::make_shared<ScriptedRandom>(
        std::vector<double>{-40.0, 90.0, std::numeric_limits<double>::quiet_NaN(), 3.0}, true);
    raster.Propagate(0.0, 0.0, raster.GetMaxValue(), generator, true);
    for (const std::uint32_t raw : Raws(raster)) EXPECT_LE(raw, 43u * 8u);
}

// The propagation exactly as written out: every entry queued, levels in a
// map, entries of one level in push order.
struct Reference {
    std::vector<std::uint32_t> cells;
    std::int64_t result;
};

Reference ReferencePropagation(std::vector<std::uint32_t> cells, int width, int height, std::uint32_t blocked,
                               std::uint32_t unset, std::uint32_t base, std::uint32_t limit,
                               const std::vector<double>* draws) {
    const Offset8 kNeighbours[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    const Offset8 kRing[12] = {{-2, -1}, {-2, 0}, {-2, 1}, {-1, -2}, {-1, 2}, {0, -2},
                               {0, 2},   {1, -2}, {1, 2},  {2, -1},  {2, 0},  {2, 1}};
    const auto at = [&](int c, int r) { return static_cast<std::size_t>(c + r * width); };
    std::vector<Vec2f> samples(cells.size());
    std::size_t next = 0;
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r) {
            if (draws != nullptr) {
                const double u = (*draws)[next++];
                const double v = (*draws)[next++];
                samples[at(c, r)] = Vec2f(static_cast<float>(c + u), static_cast<float>(r + v));
            } else {
                samples[at(c, r)] = Vec2f(c + 0.5f, r + 0.5f);
            }
        }
    }
    std::map<std::int64_t, std::deque<std::pair<int, int>>> queue;
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r) {
            if (cells[at(c, r)] != blocked) continue;
            samples[at(c, r)] = Vec2f(c + 0.5f, r + 0.5f);
            queue[base].emplace_back(c, r);
        }
    }
    auto step = [](const Vec2f& s, const Vec2f& p) {
        const float dx = p.x - s.x;
        const float dy = p.y - s.y;
        const float scaled = std::sqrt(dx * dx + dy * dy) * 10.0f;
        const auto st = static_cast<std::int64_t>(std::trunc(static_cast<double>(scaled) + 0.5));
        return st < 1 ? std::int64_t{1} : st;
    };
    std::vector<bool> visited(cells.size(), false);
    std::int64_t current = base;
    while (base <= limit && !queue.empty()) {
        auto first = queue.begin();
        current = first->first;
        const auto [c, r] = first->second.front();
        first->second.pop_front();
        if (first->second.empty()) queue.erase(first);
        if (visited[at(c, r)]) continue;
        cells[at(c, r)] = static_cast<std::uint32_t>(current);
        visited[at(c, r)] = true;
        bool nextToBlocked = false;
        auto visit = [&](const Offset8& o, bool ring) {
            const int nc = c + o.column;
            const int nr = r + o.row;
            if (nc < 0 || nr < 0 || nc >= width || nr >= height || visited[at(nc, nr)]) return;
            if (cells[at(nc, nr)] == blocked && !ring) nextToBlocked = true;
            if (cells[at(nc, nr)] != unset) return;
            const std::int64_t level = current + step(samples[at(c, r)], samples[at(nc, nr)]);
            if (level <= limit) queue[level].emplace_back(nc, nr);
        };
        for (const Offset8& o : kNeighbours) visit(o, false);
        if (!nextToBlocked) {
            for (const Offset8& o : kRing) visit(o, true);
        }
    }
    return {cells, current};
}

TYPED_TEST(RasterPropagation, AgreesWithThePropagationAsWrittenOut) {
    const std::uint32_t unset = this->kUnset;
    const std::uint32_t blocked = this->kBlocked;
    std::uint64_t state = 12345;
    auto next = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    for (int trial = 0; trial < 12; ++trial) {
        const int width = 20 + trial * 3;
        const int height = 15 + trial * 2;
        Raster<TypeParam> raster = MakeRaster<TypeParam>(width, height, unset);
        for (int r = 0; r < height; ++r) {
            for (int c = 0; c < width; ++c) {
                const double roll = next();
                if (roll < 0.08) SetRaw(raster, c, r, blocked);
                if (roll > 0.97) SetRaw(raster, c, r, 77);  // a mark the front never enters
            }
        }
        std::vector<double> draws;
        const bool jitter = trial % 2 == 1;
        if (jitter) {
            for (int i = 0; i < 2 * width * height; ++i) draws.push_back(next());
        }
        const std::uint32_t limit = trial % 3 == 2 ? 90 : Width<TypeParam>::kMax;
        const Reference expected = ReferencePropagation(Raws(raster), width, height, blocked, unset, 0, limit,
                                                        jitter ? &draws : nullptr);
        // Raws are row by row; the reference indexes the same way.
        const double result = raster.Propagate(raster.GetBlockedValue(), 0.0, limit / 10.0,
                                               jitter ? std::make_shared<ScriptedRandom>(draws) : nullptr, true);
        EXPECT_EQ(Raws(raster), expected.cells) << trial;
        EXPECT_DOUBLE_EQ(result, expected.result / 10.0) << trial;
    }
}

// Seeds of a polyline show as the cells a propagation with limit = base
// writes: nothing beyond them is reached.
template <class T>
std::vector<std::string> PolylineSeeds(const std::vector<Vec3f>& points, int cols = 8, int rows = 7) {
    Raster<T> raster = MakeRaster<T>(cols, rows, Width<T>::kUnset);
    raster.PropagateFromPolyline(points, 0.0, 0.0, nullptr, true);
    return Picture(raster, 0);
}

TYPED_TEST(RasterPropagation, PolylineSeedsTheCellsTheLineCrosses) {
    struct Case {
        const char* name;
        std::vector<Vec3f> points;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"along a row", {Centre(2, 5), Centre(6, 5)},
         {"........", "........", "........", "........", "........", "..xxxxx.", "........"}},
        {"shallow: the line is read at the columns' low edges", {Centre(0, 0), Centre(4, 2)},
         {"xx......", "..xx....", "....x...", "........", "........", "........", "........"}},
        {"steep: along rows", {Centre(1, 0), Centre(2, 4)},
         {".x......", ".x......", ".x......", "..x.....", "..x.....", "........", "........"}},
        {"slope -1: along rows, read at the rows' low edges", {Centre(0, 4), Centre(4, 0)},
         {"....xx..", "....x...", "...x....", "..x.....", ".x......", "........", "........"}},
        {"slope +1: the diagonal", {Centre(0, 0), Centre(4, 4)},
         {"x.......", ".x......", "..x.....", "...x....", "....x...", "........", "........"}},
        {"one point", {Centre(3, 3)},
         {"........", "........", "........", "...x....", "........", "........", "........"}},
        {"starting one cell outside the low edge", {Centre(-1, 1), Centre(2, 1)},
         {"........", "xxx.....", "........", "........", "........", "........", "........"}},
        {"two segments", {Centre(1, 1), Centre(1, 3), Centre(4, 3)},
         {"........", ".x......", ".x......", ".xxxx...", "........", "........", "........"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PolylineSeeds<TypeParam>(c.points), c.expected) << c.name;
    }
}

TYPED_TEST(RasterPropagation, PolylineWalksOnlyTheGrid) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<Vec3f> points;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> none(7, "........");
    const Case cases[] = {
        {"far-off ends along a row", {Vec3f(-1e9f, 0, 2.5f), Vec3f(1e9f, 0, 2.5f)},
         {"........", "........", "xxxxxxxx", "........", "........", "........", "........"}},
        {"far-off ends along a column", {Vec3f(3.5f, 0, 1e12f), Vec3f(3.5f, 0, -1e12f)},
         {"...x....", "...x....", "...x....", "...x....", "...x....", "...x....", "...x...."}},
        {"wholly outside", {Vec3f(-50, 0, -50), Vec3f(-40, 0, -60)}, none},
        {"NaN point", {Vec3f(nan, 0, 2.5f), Vec3f(6.5f, 0, 2.5f)},
         {"........", "........", "......x.", "........", "........", "........", "........"}},
        {"infinite point", {Vec3f(-std::numeric_limits<float>::infinity(), 0, 2.5f), Vec3f(2.5f, 0, 2.5f)},
         {"........", "........", "xxx.....", "........", "........", "........", "........"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PolylineSeeds<TypeParam>(c.points), c.expected) << c.name;
    }
}

TYPED_TEST(RasterPropagation, PolylineResults) {
    const std::uint32_t unset = this->kUnset;
    {
        SCOPED_TRACE("empty: limit itself, nothing drawn");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(3, 2, unset);
        auto generator = std::make_shared<ScriptedRandom>(std::vector<double>{});
        EXPECT_EQ(raster.PropagateFromPolyline({}, 0.0, 123.45, generator, true), 123.45);
        EXPECT_EQ(generator->Draws(), 0u);
        EXPECT_EQ(Raws(raster), std::vector<std::uint32_t>(6, unset));
    }
    {
        SCOPED_TRACE("wholly outside: base, after two draws per cell");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(3, 2, unset);
        auto generator = std::make_shared<ScriptedRandom>(std::vector<double>{0.5}, true);
        EXPECT_EQ(raster.PropagateFromPolyline({Vec3f(-9, 0, -9), Vec3f(-8, 0, -9)}, 0.0, raster.GetMaxValue(),
                                               generator, true),
                  0.0);
        EXPECT_EQ(generator->Draws(), 12u);
        EXPECT_EQ(Raws(raster), std::vector<std::uint32_t>(6, unset));
    }
    {
        SCOPED_TRACE("a goal line spreads distances");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(4, 3, unset);
        SetRaw(raster, 3, 0, this->kBlocked);
        const double result =
            raster.PropagateFromPolyline({Centre(0, 0), Centre(0, 2)}, 0.0, raster.GetMaxValue(), nullptr, true);
        EXPECT_EQ(Raws(raster), (std::vector<std::uint32_t>{0, 10, 20, this->kBlocked,  //
                                                             0, 10, 20, 30,              //
                                                             0, 10, 20, 30}));
        // Stale: (3, 1), taken at 30, queued its neighbour (3, 2) at 40
        // before that was taken at 30 too.
        EXPECT_DOUBLE_EQ(result, 4.0);
    }
}

}  // namespace
