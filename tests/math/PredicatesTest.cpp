#include "math/Predicates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace pp = px::predicates;

namespace {

using P2 = std::array<double, 2>;
using P3 = std::array<double, 3>;

int sign(double x) { return (x > 0.0) - (x < 0.0); }

template <std::size_t N>
std::string describe(const std::vector<std::array<double, N>>& pts)
{
    std::string s;
    char buf[64];
    for (const auto& p : pts) {
        s += "(";
        for (std::size_t i = 0; i < N; i++) {
            std::snprintf(buf, sizeof buf, "%s%a", i ? ", " : "", p[i]);
            s += buf;
        }
        s += ") ";
    }
    return s;
}

// The four evaluations of one predicate on one configuration.
struct Results {
    double robust, exact, slow, fast;
};

Results orient2dAll(const std::vector<P2>& p)
{
    const double *a = p[0].data(), *b = p[1].data(), *c = p[2].data();
    return {pp::orient2d(a, b, c), pp::orient2dexact(a, b, c), pp::orient2dslow(a, b, c),
            pp::orient2dfast(a, b, c)};
}

Results orient3dAll(const std::vector<P3>& p)
{
    const double *a = p[0].data(), *b = p[1].data(), *c = p[2].data(), *d = p[3].data();
    return {pp::orient3d(a, b, c, d), pp::orient3dexact(a, b, c, d), pp::orient3dslow(a, b, c, d),
            pp::orient3dfast(a, b, c, d)};
}

Results incircleAll(const std::vector<P2>& p)
{
    const double *a = p[0].data(), *b = p[1].data(), *c = p[2].data(), *d = p[3].data();
    return {pp::incircle(a, b, c, d), pp::incircleexact(a, b, c, d), pp::incircleslow(a, b, c, d),
            pp::incirclefast(a, b, c, d)};
}

Results insphereAll(const std::vector<P3>& p)
{
    const double *a = p[0].data(), *b = p[1].data(), *c = p[2].data(), *d = p[3].data(),
                 *e = p[4].data();
    return {pp::insphere(a, b, c, d, e), pp::insphereexact(a, b, c, d, e),
            pp::insphereslow(a, b, c, d, e), pp::inspherefast(a, b, c, d, e)};
}

constexpr int kAnySign = 2;

// The robust, exact and slow variants agree on the sign (and on the expected
// one when given); the plain one too where the caller knows it is exact.
template <std::size_t N>
void checkAgreement(const Results& r, const std::vector<std::array<double, N>>& pts, int expected,
                    bool fastIsExact)
{
    SCOPED_TRACE(describe(pts));
    EXPECT_EQ(sign(r.exact), sign(r.slow));
    EXPECT_EQ(sign(r.robust), sign(r.exact));
    if (expected != kAnySign) {
        EXPECT_EQ(sign(r.robust), expected);
        if (expected == 0) {
            EXPECT_EQ(r.robust, 0.0);
        }
    }
    if (fastIsExact) {
        EXPECT_EQ(sign(r.fast), sign(r.robust));
    }
}

// Nudges one nonzero coordinate of one point by a few units in the last
// place (a zero one would turn subnormal, outside the guaranteed range).
template <std::size_t N>
std::vector<std::array<double, N>> nudged(std::vector<std::array<double, N>> pts, std::mt19937_64& rng)
{
    std::uniform_int_distribution<std::size_t> pick(0, pts.size() * N - 1);
    std::uniform_int_distribution<int> steps(1, 3);
    std::size_t k = pick(rng);
    for (int tries = 0; tries < 100 && pts[k / N][k % N] == 0.0; tries++)
        k = pick(rng);
    double& x = pts[k / N][k % N];
    if (x == 0.0)
        return pts;
    const double toward = (rng() & 1) ? std::numeric_limits<double>::infinity()
                                      : -std::numeric_limits<double>::infinity();
    for (int i = steps(rng); i > 0; i--)
        x = std::nextafter(x, toward);
    return pts;
}

// Coordinates from the library's own generators: whole numbers of up to 53
// bits scaled by up to 2^7, so that coordinate differences are often inexact.
template <std::size_t N>
std::vector<std::array<double, N>> randomPoints(std::size_t count)
{
    std::vector<std::array<double, N>> pts(count);
    for (auto& p : pts)
        for (double& x : p)
            x = pp::narrowdoublerand();
    return pts;
}

template <std::size_t N>
std::vector<std::array<double, N>> smallIntegerPoints(std::size_t count, std::mt19937_64& rng)
{
    std::uniform_int_distribution<int> coord(-64, 64);
    std::vector<std::array<double, N>> pts(count);
    for (auto& p : pts)
        for (double& x : p)
            x = coord(rng);
    return pts;
}

// A configuration with one point repeated in another position: degenerate for
// every predicate, while coordinate differences stay inexact.
template <std::size_t N>
std::vector<std::array<double, N>> withRepeatedPoint(std::vector<std::array<double, N>> pts,
                                                     std::mt19937_64& rng)
{
    std::uniform_int_distribution<std::size_t> pick(0, pts.size() - 1);
    const std::size_t from = pick(rng);
    std::size_t to = pick(rng);
    if (to == from)
        to = (to + 1) % pts.size();
    pts[to] = pts[from];
    return pts;
}

// Runs a predicate's checks over random, small-integer, repeated-point and
// caller-made degenerate configurations and their nudged neighbours.
template <std::size_t N, typename Eval, typename MakeDegenerate>
void checkPredicate(std::size_t pointCount, Eval eval, MakeDegenerate makeDegenerate, unsigned seed)
{
    std::mt19937_64 rng(seed);
    std::srand(seed);
    for (int round = 0; round < 150; round++) {
        const auto small = smallIntegerPoints<N>(pointCount, rng);
        const Results r = eval(small);
        checkAgreement(r, small, kAnySign, true);
        EXPECT_EQ(r.robust, r.fast) << describe(small);  // the plain stage decides whenever it is exact

        const auto random = randomPoints<N>(pointCount);
        checkAgreement(eval(random), random, kAnySign, false);

        const auto repeated = withRepeatedPoint(random, rng);
        checkAgreement(eval(repeated), repeated, 0, false);
        const auto nearRepeated = nudged(repeated, rng);
        checkAgreement(eval(nearRepeated), nearRepeated, kAnySign, false);

        const auto degenerate = makeDegenerate(rng);
        checkAgreement(eval(degenerate), degenerate, 0, false);
        const auto nearDegenerate = nudged(degenerate, rng);
        checkAgreement(eval(nearDegenerate), nearDegenerate, kAnySign, false);
        if (::testing::Test::HasFailure())
            return;
    }
}

double pow2(int e) { return std::ldexp(1.0, e); }

}  // namespace

TEST(Predicates, ExactinitFindsTheArithmeticsConstants)
{
    pp::exactinit();
    pp::exactinit();  // a second call changes nothing
    EXPECT_EQ(pp::epsilon, 0x1p-53);
    EXPECT_EQ(pp::splitter, 134217729.0);

    const double eps = pp::epsilon;
    const struct {
        const char* name;
        double value;
        double a, b;
        int epsPower;
    } bounds[] = {
        {"resulterrbound", pp::resulterrbound, 3, 8, 1},
        {"ccwerrboundA", pp::ccwerrboundA, 3, 16, 1},
        {"ccwerrboundB", pp::ccwerrboundB, 2, 12, 1},
        {"ccwerrboundC", pp::ccwerrboundC, 9, 64, 2},
        {"o3derrboundA", pp::o3derrboundA, 7, 56, 1},
        {"o3derrboundB", pp::o3derrboundB, 3, 28, 1},
        {"o3derrboundC", pp::o3derrboundC, 26, 288, 2},
        {"iccerrboundA", pp::iccerrboundA, 10, 96, 1},
        {"iccerrboundB", pp::iccerrboundB, 4, 48, 1},
        {"iccerrboundC", pp::iccerrboundC, 44, 576, 2},
        {"isperrboundA", pp::isperrboundA, 16, 224, 1},
        {"isperrboundB", pp::isperrboundB, 5, 72, 1},
        {"isperrboundC", pp::isperrboundC, 71, 1408, 2},
    };
    for (const auto& bound : bounds) {
        const double want = bound.epsPower == 1 ? (bound.a + bound.b * eps) * eps
                                                : (bound.a + bound.b * eps) * eps * eps;
        EXPECT_EQ(bound.value, want) << bound.name;
    }
}

TEST(Predicates, Orient2dOnSimpleTriangles)
{
    const struct {
        std::vector<P2> pts;
        double want;
    } cases[] = {
        {{{0, 0}, {1, 0}, {0, 1}}, 1.0},
        {{{0, 0}, {0, 1}, {1, 0}}, -1.0},
        {{{0, 0}, {1, 1}, {2, 2}}, 0.0},
        {{{-3, 7}, {1, -1}, {5, -9}}, 0.0},
        {{{0.1, 0.3}, {0.1, 0.3}, {7, -2}}, 0.0},
        {{{0.1, 0.3}, {7, -2}, {0.1, 0.3}}, 0.0},
        {{{2.5, 2.5}, {2.5, 2.5}, {2.5, 2.5}}, 0.0},
    };
    for (const auto& c : cases) {
        const Results r = orient2dAll(c.pts);
        EXPECT_EQ(r.robust, c.want) << describe(c.pts);
        checkAgreement(r, c.pts, sign(c.want), true);
    }
}

TEST(Predicates, Orient2dNearlyCollinearGrid)
{
    const P2 pb = {12.0, 12.0};
    const P2 pc = {24.0, 24.0};
    int plainWrong = 0;
    for (int x = 0; x < 64; x++) {
        for (int y = 0; y < 64; y++) {
            const P2 pa = {0.5 + x * 0x1p-53, 0.5 + y * 0x1p-53};
            const std::vector<P2> pts = {pa, pb, pc};
            const Results r = orient2dAll(pts);
            EXPECT_EQ(sign(r.robust), sign(y - x)) << x << ", " << y;
            if (x == y) {
                EXPECT_EQ(r.robust, 0.0) << x;
            }
            checkAgreement(r, pts, sign(y - x), false);
            if (sign(r.fast) != sign(y - x))
                plainWrong++;
        }
    }
    // The plain determinant gets a large share of these wrong, which is the
    // point of the exact stages.
    EXPECT_GT(plainWrong, 64 * 64 / 6);
    EXPECT_LT(plainWrong, 64 * 64 / 2);
}

TEST(Predicates, NearlyDegenerateGridsOfTheOtherTests)
{
    // The moving point sits a few units in the last place from 0.5 while the
    // others lie about 12 to 24 away, so every coordinate difference is
    // inexact and the signs below hinge on terms of order 2^-106.
    const double u = 0x1p-53;

    // Plane x = y through B, C, D: the sign is that of y - x.
    const P3 B = {12, 12, 12}, C = {24, 24, 24}, D = {24, 24, 0};
    for (int x = -8; x < 8; x++) {
        for (int y = -8; y < 8; y++) {
            for (int z = -2; z <= 2; z++) {
                const std::vector<P3> pts = {{0.5 + x * u, 0.5 + y * u, 0.5 + z * u}, B, C, D};
                checkAgreement(orient3dAll(pts), pts, sign(y - x), false);
            }
        }
    }

    // Circle of radius^2 50 about (5.5, 5.5) through (0.5, 0.5), its other
    // points well away from 0.5 in both coordinates: the point
    // 0.5 + (x, y) * u lies inside when x + y > 0, outside when x + y < 0,
    // and for x + y = 0 outside by about (x * u)^2 unless x = y = 0.
    auto expectedInside = [](int sum, bool atCentre) { return sum > 0 ? 1 : (sum < 0 || !atCentre) ? -1 : 0; };
    const std::vector<P2> circle = {{12.5, 6.5}, {6.5, 12.5}, {-1.5, 4.5}};
    ASSERT_GT(pp::orient2d(circle[0].data(), circle[1].data(), circle[2].data()), 0.0);
    for (int x = -32; x < 32; x++) {
        for (int y = -32; y < 32; y++) {
            std::vector<P2> pts = circle;
            pts.push_back({0.5 + x * u, 0.5 + y * u});
            checkAgreement(incircleAll(pts), pts, expectedInside(x + y, x == 0 && y == 0), false);
        }
    }

    // Likewise for the sphere of radius^2 75 about (5.5, 5.5, 5.5) through
    // (0.5, 0.5, 0.5); its first four points have a positive orientation.
    const std::vector<P3> sphere = {{12.5, 6.5, 10.5}, {6.5, 12.5, 10.5}, {10.5, 6.5, 12.5}, {-1.5, 4.5, 10.5}};
    ASSERT_GT(pp::orient3d(sphere[0].data(), sphere[1].data(), sphere[2].data(), sphere[3].data()), 0.0);
    for (const P3& p : sphere)
        ASSERT_EQ((p[0] - 5.5) * (p[0] - 5.5) + (p[1] - 5.5) * (p[1] - 5.5) + (p[2] - 5.5) * (p[2] - 5.5), 75.0);
    for (int x = -4; x <= 4; x++) {
        for (int y = -4; y <= 4; y++) {
            for (int z = -4; z <= 4; z++) {
                std::vector<P3> pts = sphere;
                pts.push_back({0.5 + x * u, 0.5 + y * u, 0.5 + z * u});
                checkAgreement(insphereAll(pts), pts, expectedInside(x + y + z, x == 0 && y == 0 && z == 0),
                               false);
            }
        }
    }
}

TEST(Predicates, PlainDeterminantsRoundEveryOperationSeparately)
{
    // A fused multiply-add in the predicates' code would compute these
    // differently; the reference rounds each operation through memory.
    auto reference2d = [](const P2& a, const P2& b, const P2& c) {
        volatile double acx = a[0] - c[0], bcx = b[0] - c[0];
        volatile double acy = a[1] - c[1], bcy = b[1] - c[1];
        volatile double left = acx * bcy, right = acy * bcx;
        return left - right;
    };
    auto reference3d = [](const P3& a, const P3& b, const P3& c, const P3& d) {
        volatile double adx = a[0] - d[0], bdx = b[0] - d[0], cdx = c[0] - d[0];
        volatile double ady = a[1] - d[1], bdy = b[1] - d[1], cdy = c[1] - d[1];
        volatile double adz = a[2] - d[2], bdz = b[2] - d[2], cdz = c[2] - d[2];
        volatile double m1a = bdy * cdz, m1b = bdz * cdy, m2a = cdy * adz, m2b = cdz * ady;
        volatile double m3a = ady * bdz, m3b = adz * bdy;
        volatile double m1 = m1a - m1b, m2 = m2a - m2b, m3 = m3a - m3b;
        volatile double t1 = adx * m1, t2 = bdx * m2, t3 = cdx * m3;
        volatile double s = t1 + t2;
        return s + t3;
    };

    const P2 pb = {12.0, 12.0};
    const P2 pc = {24.0, 24.0};
    for (int x = 0; x < 64; x++) {
        for (int y = 0; y < 64; y++) {
            const P2 pa = {0.5 + x * 0x1p-53, 0.5 + y * 0x1p-53};
            const double got = pp::orient2dfast(pa.data(), pb.data(), pc.data());
            ASSERT_EQ(got, reference2d(pa, pb, pc)) << x << ", " << y;
        }
    }
    std::srand(5);
    for (int i = 0; i < 500; i++) {
        const auto p = randomPoints<3>(4);
        ASSERT_EQ(pp::orient3dfast(p[0].data(), p[1].data(), p[2].data(), p[3].data()),
                  reference3d(p[0], p[1], p[2], p[3]))
            << describe(p);
    }
}

TEST(Predicates, Orient2dReturnsThePlainDifferenceWhenTheProductsDifferInSign)
{
    const struct {
        P2 a, b, c;
    } cases[] = {
        {{3, 1}, {-1, 5}, {0.1, 0.7}},    // products of opposite sign
        {{0.3, 0.1}, {0.7, 0.2}, {0.3, 0.9}},  // left product zero
        {{1e300, 7}, {5, -1e-300}, {-3, 0.25}},  // rounded difference
        {{0, 1}, {1, 1}, {1, 0}},         // right product zero
    };
    for (const auto& c : cases) {
        volatile double left = (c.a[0] - c.c[0]) * (c.b[1] - c.c[1]);
        volatile double right = (c.a[1] - c.c[1]) * (c.b[0] - c.c[0]);
        ASSERT_TRUE(left * right <= 0.0);
        EXPECT_EQ(pp::orient2d(c.a.data(), c.b.data(), c.c.data()), left - right);
    }
}

TEST(Predicates, IncircleOrient3dAndInsphereOnSimpleShapes)
{
    const std::vector<P2> ccw = {{0, 0}, {1, 0}, {0, 1}};
    const std::vector<P2> cw = {{0, 0}, {0, 1}, {1, 0}};
    const struct {
        P2 d;
        int inside;
    } circleCases[] = {{{0.5, 0.5}, 1}, {{1, 1}, 0}, {{2, 2}, -1}, {{0, 0}, 0}, {{0.1, 0.1}, 1}};
    for (const auto& c : circleCases) {
        std::vector<P2> pts = ccw;
        pts.push_back(c.d);
        checkAgreement(incircleAll(pts), pts, c.inside, true);
        pts = cw;
        pts.push_back(c.d);
        checkAgreement(incircleAll(pts), pts, -c.inside, true);
    }

    const std::vector<P3> below = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    checkAgreement(orient3dAll(below), below, 1, true);
    const std::vector<P3> above = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    checkAgreement(orient3dAll(above), above, -1, true);
    const std::vector<P3> coplanar = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, -7, 0}};
    checkAgreement(orient3dAll(coplanar), coplanar, 0, true);

    const struct {
        P3 e;
        int inside;
    } sphereCases[] = {
        {{0.5, 0.5, -0.5}, 1}, {{1, 1, 0}, 0}, {{2, 2, 2}, -1}, {{0, 0, 0}, 0}, {{1, 0, -1}, 0},
    };
    for (const auto& c : sphereCases) {
        std::vector<P3> pts = below;
        pts.push_back(c.e);
        checkAgreement(insphereAll(pts), pts, c.inside, true);
        // With orient3d negative the sign reverses.
        pts = {below[1], below[0], below[2], below[3], c.e};
        checkAgreement(insphereAll(pts), pts, -c.inside, true);
    }
}

TEST(Predicates, Orient2dVariantsAgree)
{
    // Collinear points on a line through the origin at very different scales:
    // the differences between them are inexact.
    auto collinear = [](std::mt19937_64& rng) {
        std::uniform_int_distribution<int> dir(-50, 50), t(-1000, 1000), e(-60, 60);
        const double dx = dir(rng), dy = dir(rng);
        std::vector<P2> pts(3);
        for (P2& p : pts) {
            const double s = t(rng) * pow2(e(rng));
            p = {dx * s, dy * s};
        }
        return pts;
    };
    checkPredicate<2>(3, orient2dAll, collinear, 11);
}

TEST(Predicates, Orient3dVariantsAgree)
{
    // Coplanar points in a plane through the origin at very different scales.
    auto coplanar = [](std::mt19937_64& rng) {
        std::uniform_int_distribution<int> dir(-30, 30), t(-100, 100), e(-60, 60);
        const P3 u = {double(dir(rng)), double(dir(rng)), double(dir(rng))};
        const P3 v = {double(dir(rng)), double(dir(rng)), double(dir(rng))};
        std::vector<P3> pts(4);
        for (P3& p : pts) {
            const double s = pow2(e(rng));
            const double tu = t(rng), tv = t(rng);
            for (int i = 0; i < 3; i++)
                p[i] = (tu * u[i] + tv * v[i]) * s;
        }
        return pts;
    };
    checkPredicate<3>(4, orient3dAll, coplanar, 12);
}

TEST(Predicates, IncircleVariantsAgree)
{
    // Four lattice points of a circle of radius 5, shifted and scaled exactly.
    auto cocircular = [](std::mt19937_64& rng) {
        static const P2 lattice[] = {{5, 0},  {4, 3},   {3, 4},   {0, 5},  {-3, 4},  {-4, 3},
                                     {-5, 0}, {-4, -3}, {-3, -4}, {0, -5}, {3, -4}, {4, -3}};
        std::uniform_int_distribution<int> shift(-(1 << 20), 1 << 20), e(-80, 80);
        const double cx = shift(rng), cy = shift(rng), s = pow2(e(rng));
        std::vector<int> idx(12);
        for (int i = 0; i < 12; i++)
            idx[i] = i;
        std::shuffle(idx.begin(), idx.end(), rng);
        std::vector<P2> pts(4);
        for (int i = 0; i < 4; i++)
            pts[i] = {(cx + lattice[idx[i]][0]) * s, (cy + lattice[idx[i]][1]) * s};
        return pts;
    };
    checkPredicate<2>(4, incircleAll, cocircular, 13);
}

TEST(Predicates, InsphereVariantsAgree)
{
    // Five lattice points of a sphere of radius 3, shifted and scaled exactly.
    auto cospherical = [](std::mt19937_64& rng) {
        std::vector<P3> lattice;
        for (int x = -3; x <= 3; x++)
            for (int y = -3; y <= 3; y++)
                for (int z = -3; z <= 3; z++)
                    if (x * x + y * y + z * z == 9)
                        lattice.push_back({double(x), double(y), double(z)});
        std::uniform_int_distribution<int> shift(-(1 << 20), 1 << 20), e(-60, 60);
        const double cx = shift(rng), cy = shift(rng), cz = shift(rng), s = pow2(e(rng));
        std::shuffle(lattice.begin(), lattice.end(), rng);
        std::vector<P3> pts(5);
        for (int i = 0; i < 5; i++)
            pts[i] = {(cx + lattice[i][0]) * s, (cy + lattice[i][1]) * s, (cz + lattice[i][2]) * s};
        return pts;
    };
    checkPredicate<3>(5, insphereAll, cospherical, 14);
}

TEST(Predicates, NonFiniteCoordinatesDoNotCrash)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {nan, inf, -inf}) {
        for (int at = 0; at < 3; at++) {
            std::vector<P3> p = {{0.1, 0.2, 0.3}, {1.5, -2, 0.25}, {-3, 4, 7}, {0.5, 0.5, -9}, {2, 2, 2}};
            p[static_cast<std::size_t>(at)][static_cast<std::size_t>(at)] = bad;
            std::vector<P2> q = {{p[0][0], p[0][1]}, {p[1][0], p[1][1]}, {p[2][0], p[2][1]},
                                 {p[3][0], p[3][1]}};
            orient2dAll(q);
            incircleAll(q);
            orient3dAll(p);
            insphereAll(p);
        }
    }
    const P2 a = {nan, 0}, b = {1, 1}, c = {2, 3};
    EXPECT_TRUE(std::isnan(pp::orient2d(a.data(), b.data(), c.data())));
}

TEST(Predicates, RandomGeneratorsGiveWholeNumbers)
{
    std::srand(1);
    bool doubleBeyondUniform = false, floatBeyondUniform = false;
    for (int i = 0; i < 2000; i++) {
        const double u = pp::uniformdoublerand();
        EXPECT_EQ(u, std::trunc(u));
        EXPECT_GE(u, -0x1p53);
        EXPECT_LT(u, 0x1p53);

        const double d = pp::doublerand();
        const double n = pp::narrowdoublerand();
        EXPECT_TRUE(std::isfinite(d) && d == std::trunc(d)) << d;
        EXPECT_TRUE(std::isfinite(n) && n == std::trunc(n)) << n;
        EXPECT_LE(std::fabs(n), 0x1p60);
        doubleBeyondUniform = doubleBeyondUniform || std::fabs(d) > 0x1p60;

        const float uf = pp::uniformfloatrand();
        EXPECT_EQ(uf, std::trunc(uf));
        EXPECT_GE(uf, -0x1p24f);
        EXPECT_LT(uf, 0x1p24f);

        const float f = pp::floatrand();
        const float nf = pp::narrowfloatrand();
        EXPECT_TRUE(std::isfinite(f) && f == std::trunc(f)) << f;
        EXPECT_TRUE(std::isfinite(nf) && nf == std::trunc(nf)) << nf;
        EXPECT_LE(std::fabs(nf), 0x1p31f);
        floatBeyondUniform = floatBeyondUniform || std::fabs(f) > 0x1p31f;
    }
    EXPECT_TRUE(doubleBeyondUniform);
    EXPECT_TRUE(floatBeyondUniform);
}
