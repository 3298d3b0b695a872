#include "RasterTestSupport.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace enginetest;

// The approach kind has no final class of its own yet; this one adds only Clone.
template <class T>
class ApproachRaster final : public ImageGridAccessImpl<ApproachImageGridAccess, T> {
public:
    std::unique_ptr<ImageGridAccess> Clone() const override { return std::make_unique<ApproachRaster>(*this); }
};

template <class R, class T, bool Obstacle>
struct Kind {
    using Raster = R;
    using Cell = T;
    static constexpr bool kObstacle = Obstacle;
};

using Kinds = ::testing::Types<Kind<ObstacleImageGridAccessImpl<std::uint16_t>, std::uint16_t, true>,
                               Kind<ObstacleImageGridAccessImpl<std::uint32_t>, std::uint32_t, true>,
                               Kind<ApproachRaster<std::uint16_t>, std::uint16_t, false>,
                               Kind<ApproachRaster<std::uint32_t>, std::uint32_t, false>>;

template <class K>
class RasterProbes : public ::testing::Test {
public:
    using R = typename K::Raster;
    using T = typename K::Cell;
    static constexpr std::uint32_t kBlocked = R::kBlockedRaw;

    // cols x rows cells with the low corner at the origin, all holding raw.
    void Make(int cols, int rows, std::uint32_t raw, float cellSize) {
        cellSize_ = cellSize;
        raster_.Allocate(Vec3f(0, 0, 0), Vec3f(cols * cellSize, 0, rows * cellSize), cellSize, 0.0);
        raster_.GetGrid()->Fill(static_cast<T>(raw));
    }
    void Set(int c, int r, std::uint32_t raw) {
        raster_.GetGrid()->GetCells()[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * raster_.GetWidth()] =
            static_cast<T>(raw);
    }
    // Row r from column 0 on.
    void SetRow(int r, const std::vector<std::uint32_t>& raws) {
        for (std::size_t c = 0; c < raws.size(); ++c) Set(static_cast<int>(c), r, raws[c]);
    }
    // The world value a hit reports for a raw: obstacle clearances in world
    // units, approach values as stored.
    float WorldValue(std::uint32_t raw) const {
        return K::kObstacle ? static_cast<float>(raw / 10.0 * cellSize_) : static_cast<float>(raw / 10.0);
    }
    // World centre of a cell, as the raster places it.
    Vec3f At(int c, int r) const { return raster_.GetCellCenter(Vec2f(c + 0.5f, r + 0.5f)); }
    static RayHit Ray(float x, float z) {
        RayHit hit;
        hit.direction = Vec3f(x, 0.0f, z);
        // Anything but a reset record, so that every reset shows.
        hit.position = Vec3f(7, 7, 7);
        hit.value = 9.0f;
        hit.distance = 5.0f;
        return hit;
    }
    static std::vector<RayHit> Fan(int count) {
        std::vector<RayHit> hits;
        for (int i = 0; i < count; ++i) {
            const double a = 2.0 * M_PI * i / count;
            hits.push_back(Ray(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))));
        }
        return hits;
    }
    static void ExpectReset(const RayHit& hit) {
        EXPECT_EQ(hit.distance, -1.0f);
        EXPECT_EQ(hit.value, 0.0f);
        EXPECT_EQ(hit.position, Vec3f(0, 0, 0));
    }

    R raster_;
    float cellSize_ = 1.0f;
};
TYPED_TEST_SUITE(RasterProbes, Kinds);

TYPED_TEST(RasterProbes, OpenAroundFromAnOpenCellAnswersThePointItself) {
    this->Make(5, 5, 30, 0.5f);
    std::vector<RayHit> hits = this->Fan(5);
    const Vec3f point(1.1f, 0.3f, 1.2f);
    EXPECT_TRUE(this->raster_.FindOpenAround(point, 2.0f, 0.5f, hits));
    const std::vector<RayHit> fan = this->Fan(5);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].position, point);
        EXPECT_EQ(hits[i].distance, 0.0f);
        EXPECT_EQ(hits[i].value, 0.0f);
        EXPECT_EQ(hits[i].direction, fan[i].direction);
    }
    // The single-ray form answers the cell instead: its centre and value.
    RayHit one = this->Ray(1, 0);
    EXPECT_TRUE(this->raster_.FindOpenAlongRay(point, 2.0f, 0.5f, one));
    EXPECT_EQ(one.position, this->At(2, 2));
    EXPECT_EQ(one.distance, 0.0f);
    EXPECT_FLOAT_EQ(one.value, this->WorldValue(30));
}

TYPED_TEST(RasterProbes, OpenAroundSetsOnlyTheRaysThatMeetFloorFirst) {
    this->Make(10, 10, this->kBlocked, 0.5f);
    this->Set(7, 4, 20);
    this->Set(8, 4, 25);
    this->Set(4, 9, 20);  // five cells south: farther than the east floor
    for (float step : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(step);
        std::vector<RayHit> hits = this->Fan(8);
        EXPECT_TRUE(this->raster_.FindOpenAround(Centre(4, 4, 0.5f), 4.0f, step, hits));
        EXPECT_EQ(hits[0].position, this->At(7, 4));
        EXPECT_FLOAT_EQ(hits[0].distance, 1.5f);
        EXPECT_FLOAT_EQ(hits[0].value, this->WorldValue(20));
        for (std::size_t i = 1; i < hits.size(); ++i) this->ExpectReset(hits[i]);
    }
    // A reach shorter than the step: nothing, every hit reset.
    std::vector<RayHit> hits = this->Fan(8);
    EXPECT_FALSE(this->raster_.FindOpenAround(Centre(4, 4, 0.5f), 1.0f, 1.5f, hits));
    for (const RayHit& hit : hits) this->ExpectReset(hit);
    // Too short to reach the floor at all.
    hits = this->Fan(8);
    EXPECT_FALSE(this->raster_.FindOpenAround(Centre(4, 4, 0.5f), 1.0f, 0.5f, hits));
    for (const RayHit& hit : hits) this->ExpectReset(hit);
}

TYPED_TEST(RasterProbes, OpenAlongRayRefinesBehindACoarseStep) {
    this->Make(10, 1, this->kBlocked, 1.0f);
    this->SetRow(0, {this->kBlocked, this->kBlocked, 40, 50, 60, 70, this->kBlocked});
    for (float step : {1.0f, 3.0f, 4.0f}) {
        SCOPED_TRACE(step);
        RayHit hit = this->Ray(1, 0);
        EXPECT_TRUE(this->raster_.FindOpenAlongRay(Centre(0, 0), 9.0f, step, hit));
        EXPECT_EQ(hit.position, this->At(2, 0));
        EXPECT_FLOAT_EQ(hit.distance, 2.0f);
        EXPECT_FLOAT_EQ(hit.value, this->WorldValue(40));
    }
    // Misses: too short, pointing away (off the grid), no direction.
    const struct {
        float x, z, reach;
    } misses[] = {{1, 0, 1.0f}, {-1, 0, 9.0f}, {0, 0, 9.0f}};
    for (const auto& m : misses) {
        RayHit hit = this->Ray(m.x, m.z);
        EXPECT_FALSE(this->raster_.FindOpenAlongRay(Centre(0, 0), m.reach, 1.0f, hit));
        this->ExpectReset(hit);
        EXPECT_EQ(hit.direction, Vec3f(m.x, 0, m.z));
    }
}

TYPED_TEST(RasterProbes, RaysEnterFromHalfACellOutsideTheGrid) {
    this->Make(4, 1, 30, 1.0f);
    // Half a cell left of the grid still reads column 0.
    RayHit hit = this->Ray(1, 0);
    EXPECT_TRUE(this->raster_.FindOpenAlongRay(Vec3f(-0.5f, 0, 0.5f), 3.0f, 1.0f, hit));
    EXPECT_EQ(hit.position, this->At(0, 0));
    EXPECT_EQ(hit.distance, 0.0f);
    // From farther out the ray finds the first column on its way in.
    hit = this->Ray(1, 0);
    EXPECT_TRUE(this->raster_.FindOpenAlongRay(Vec3f(-2.5f, 0, 0.5f), 5.0f, 1.0f, hit));
    EXPECT_EQ(hit.position, this->At(0, 0));
    EXPECT_FLOAT_EQ(hit.distance, 2.0f);
    // The last column is the grid's edge: a ray along it finds nothing past it.
    this->SetRow(0, {this->kBlocked, this->kBlocked, this->kBlocked, this->kBlocked});
    hit = this->Ray(1, 0);
    EXPECT_FALSE(this->raster_.FindOpenAlongRay(Centre(0, 0), 20.0f, 1.0f, hit));
}

TYPED_TEST(RasterProbes, ExtremeFollowsFallingValuesUntilTheyTurn) {
    this->Make(8, 3, this->kBlocked, 1.0f);
    this->SetRow(1, {50, 40, 30, 20, 30, 10, 60, 70});
    const struct {
        bool seekHigher;
        bool stopOnReversal;
        int column;  // of the hit; 0: no hit
        std::uint32_t raw;
    } cases[] = {
        {false, true, 3, 20},   // the lowest before the rise
        {false, false, 5, 10},  // past the rise to the lowest on the run
        {true, false, 7, 70},
        {true, true, 0, 0},     // the first cell is already lower
    };
    for (const auto& c : cases) {
        for (float step : {1.0f, 2.0f, 3.0f}) {
            SCOPED_TRACE(::testing::Message() << c.seekHigher << c.stopOnReversal << " step " << step);
            RayHit hit = this->Ray(2, 0);
            const bool found =
                this->raster_.FindExtremeAlongRay(Centre(0, 1), 9.0f, step, c.seekHigher, c.stopOnReversal, hit);
            ASSERT_EQ(found, c.column != 0);
            if (found) {
                EXPECT_EQ(hit.position, this->At(c.column, 1));
                EXPECT_FLOAT_EQ(hit.distance, static_cast<float>(c.column));
                EXPECT_FLOAT_EQ(hit.value, this->WorldValue(c.raw));
            } else {
                this->ExpectReset(hit);
            }
            std::vector<RayHit> hits = {this->Ray(2, 0), this->Ray(0, 1)};
            EXPECT_EQ(this->raster_.FindExtremeAround(Centre(0, 1), 9.0f, step, c.seekHigher, c.stopOnReversal,
                                                      hits),
                      found);
            EXPECT_EQ(hits[0].distance, hit.distance);
            EXPECT_EQ(hits[0].position, hit.position);
            EXPECT_EQ(hits[0].value, hit.value);
            this->ExpectReset(hits[1]);  // runs straight into blocked cells
        }
    }
}

TYPED_TEST(RasterProbes, ExtremeAlongRayMeasuresFromTheFirstOpenCell) {
    this->Make(8, 1, this->kBlocked, 1.0f);
    this->SetRow(0, {this->kBlocked, this->kBlocked, 50, 40, 30, this->kBlocked});
    RayHit hit = this->Ray(1, 0);
    EXPECT_TRUE(this->raster_.FindExtremeAlongRay(Centre(0, 0), 6.0f, 1.0f, false, true, hit));
    EXPECT_EQ(hit.position, this->At(4, 0));
    EXPECT_FLOAT_EQ(hit.distance, 2.0f);  // from column 2, not from the start
    // The reach left after the way in bounds the search: 3 cells to column 2
    // leaves 1.
    hit = this->Ray(1, 0);
    EXPECT_TRUE(this->raster_.FindExtremeAlongRay(Centre(0, 0), 3.0f, 1.0f, false, true, hit));
    EXPECT_EQ(hit.position, this->At(3, 0));
    // The many-ray form needs an open start.
    std::vector<RayHit> hits = {this->Ray(1, 0)};
    EXPECT_FALSE(this->raster_.FindExtremeAround(Centre(0, 0), 6.0f, 1.0f, false, true, hits));
    this->ExpectReset(hits[0]);
    EXPECT_EQ(hits[0].direction, Vec3f(1, 0, 0));
}

TYPED_TEST(RasterProbes, ExtremeWithoutABetterValueResetsAndNormalises) {
    this->Make(6, 6, 30, 1.0f);
    std::vector<RayHit> hits = {this->Ray(3, 4), this->Ray(0, -2), this->Ray(0, 0)};
    EXPECT_FALSE(this->raster_.FindExtremeAround(Centre(2, 2), 10.0f, 2.0f, false, false, hits));
    for (const RayHit& hit : hits) this->ExpectReset(hit);
    EXPECT_NEAR(hits[0].direction.x, 0.6f, 1e-6f);
    EXPECT_NEAR(hits[0].direction.z, 0.8f, 1e-6f);
    EXPECT_EQ(hits[1].direction, Vec3f(0, 0, -1));
    EXPECT_EQ(hits[2].direction, Vec3f(0, 0, 0));
}

// A deterministic field of open values with scattered blocked cells.
template <class Fixture>
void FillField(Fixture& f) {
    f.Make(23, 19, 0, 0.5f);
    for (int r = 0; r < 19; ++r) {
        for (int c = 0; c < 23; ++c) {
            const int h = (c * 7 + r * 13 + c * r) % 29;
            f.Set(c, r, h < 4 ? Fixture::kBlocked : static_cast<std::uint32_t>(10 + (c - 11) * (c - 11) + 2 * r + h));
        }
    }
}

TYPED_TEST(RasterProbes, ManyRayFormsAgreeWithTheSingleRayForms) {
    FillField(*this);
    const std::vector<RayHit> fan = this->Fan(16);
    for (float step : {0.5f, 1.0f, 1.75f}) {
        for (int cell = 0; cell < 23 * 19; cell += 5) {
            const Vec3f point = Centre(cell % 23, cell / 23, 0.5f);
            for (bool seekHigher : {false, true}) {
                for (bool stop : {false, true}) {
                    std::vector<RayHit> hits = fan;
                    const bool any = this->raster_.FindExtremeAround(point, 6.0f, step, seekHigher, stop, hits);
                    bool someSingle = false;
                    for (std::size_t i = 0; i < fan.size(); ++i) {
                        RayHit one = fan[i];
                        const bool found =
                            this->raster_.FindExtremeAlongRay(point, 6.0f, step, seekHigher, stop, one);
                        if (!this->raster_.HasValue(point)) continue;
                        someSingle = someSingle || found;
                        ASSERT_EQ(hits[i].distance, one.distance) << cell << " ray " << i;
                        ASSERT_EQ(hits[i].position, one.position);
                        ASSERT_EQ(hits[i].value, one.value);
                    }
                    EXPECT_EQ(any, someSingle);
                }
            }
            // Open cells: the fan stops at the first radius where some ray
            // meets floor; every ray it sets reads what its single ray reads,
            // and the nearest of them is the nearest of all single rays.
            this->Set(cell % 23, cell / 23, this->kBlocked);
            std::vector<RayHit> hits = fan;
            const bool any = this->raster_.FindOpenAround(point, 4.0f, step, hits);
            float nearestSingle = -1.0f;
            float nearestSet = -1.0f;
            for (std::size_t i = 0; i < fan.size(); ++i) {
                RayHit one = fan[i];
                if (this->raster_.FindOpenAlongRay(point, 4.0f, step, one) &&
                    (nearestSingle < 0.0f || one.distance < nearestSingle)) {
                    nearestSingle = one.distance;
                }
                if (hits[i].distance < 0.0f) {
                    this->ExpectReset(hits[i]);
                    continue;
                }
                EXPECT_EQ(hits[i].distance, one.distance) << cell << " ray " << i;
                EXPECT_EQ(hits[i].position, one.position);
                EXPECT_EQ(hits[i].value, one.value);
                if (nearestSet < 0.0f || hits[i].distance < nearestSet) nearestSet = hits[i].distance;
            }
            EXPECT_EQ(any, nearestSet >= 0.0f);
            if (any) {
                EXPECT_EQ(nearestSet, nearestSingle) << cell;
            }
            FillField(*this);
        }
    }
}

TYPED_TEST(RasterProbes, NonFiniteInputsFindNothingOrStayBounded) {
    this->Make(6, 6, this->kBlocked, 1.0f);
    this->Set(5, 2, 30);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // An endless reach still ends at the grid's edge.
    RayHit hit = this->Ray(1, 0);
    EXPECT_TRUE(this->raster_.FindOpenAlongRay(Centre(0, 2), kInf, 1.0f, hit));
    EXPECT_EQ(hit.position, this->At(5, 2));
    std::vector<RayHit> hits = this->Fan(4);
    EXPECT_TRUE(this->raster_.FindOpenAround(Centre(0, 2), kInf, 5.0f, hits));
    EXPECT_EQ(hits[0].position, this->At(5, 2));
    // A NaN or negative step counts as one cell; an endless one takes no
    // coarse sample and leaves the whole reach to the cell-by-cell pass.
    for (float step : {kNaN, -kInf, kInf}) {
        hit = this->Ray(1, 0);
        EXPECT_TRUE(this->raster_.FindOpenAlongRay(Centre(0, 2), 9.0f, step, hit));
        EXPECT_EQ(hit.position, this->At(5, 2));
    }
    const struct {
        Vec3f point;
        Vec3f direction;
        float reach;
        float step;
    } cases[] = {
        {Vec3f(kNaN, 0, 2.5f), Vec3f(1, 0, 0), 9.0f, 1.0f},
        {Vec3f(-kInf, 0, 2.5f), Vec3f(1, 0, 0), kInf, 1.0f},
        {Vec3f(-1e30f, 0, 2.5f), Vec3f(1, 0, 0), 3e30f, 1.0f},
        {Vec3f(0.5f, 0, 2.5f), Vec3f(kNaN, 0, 0), kInf, 1.0f},
        {Vec3f(0.5f, 0, 2.5f), Vec3f(kInf, 0, 1), kInf, 1.0f},
        {Vec3f(0.5f, 0, 2.5f), Vec3f(1, 0, 0), kNaN, 1.0f},
        {Vec3f(0.5f, 0, 2.5f), Vec3f(0, 0, 0), kInf, kInf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point << c.direction << c.reach << " " << c.step);
        hit = this->Ray(c.direction.x, c.direction.z);
        EXPECT_FALSE(this->raster_.FindOpenAlongRay(c.point, c.reach, c.step, hit));
        this->ExpectReset(hit);
        hits = {this->Ray(c.direction.x, c.direction.z)};
        EXPECT_FALSE(this->raster_.FindOpenAround(c.point, c.reach, c.step, hits));
        hit = this->Ray(c.direction.x, c.direction.z);
        EXPECT_FALSE(this->raster_.FindExtremeAlongRay(c.point, c.reach, c.step, false, false, hit));
    }
    // From an open start with an endless reach and no direction, every
    // sample is the start: bounded, and nothing better.
    this->Set(0, 2, 30);
    hits = {this->Ray(0, 0)};
    EXPECT_FALSE(this->raster_.FindExtremeAround(Centre(0, 2), kInf, 1.0f, true, false, hits));
}

}  // namespace
