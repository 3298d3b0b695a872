#include "math/Plane3d.h"
#include "math/Tri3d.h"

#include "MathTestUtil.h"

#include <memory>
#include <vector>

namespace {

Vec3d Normal(const Tri3d& t) { return (t.b - t.a).Cross(t.c - t.a); }

TEST(Plane3d, RepresentationAndSignedDistance) {
    const Plane3d horizontal;
    EXPECT_EQ(horizontal.normal, Vec3d(0, 1, 0));
    EXPECT_EQ(horizontal.SignedDistance({3, -2.5, 7}), -2.5);

    const Plane3d p({0, 0, 4}, {1, 2, 3});
    EXPECT_EQ(p.normal, Vec3d(0, 0, 1));
    EXPECT_EQ(p.d, -3.0);
    EXPECT_NEAR(p.SignedDistance({5, 5, 5}), 2.0, kTol);
    Vec3d n;
    double d;
    p.GetNormalAndOffset(n, d);
    EXPECT_EQ(n, p.normal);
    EXPECT_EQ(d, -3.0);

    // A zero normal gives d for every point.
    const Plane3d degenerate({0, 0, 0}, {1, 2, 3});
    EXPECT_EQ(degenerate.SignedDistance({9, 9, 9}), 0.0);

    Plane3d set;
    set.SetNormal({3, 0, 4});
    EXPECT_TRUE(VecNear(set.normal, {0.6, 0, 0.8}));
    EXPECT_EQ(set.d, 0.0);
}

TEST(Plane3d, AxisAlignedPlanesAgreeWithTheGeneralPlane) {
    const Vec3d q(1, -2, 3);
    const Vec3d probe(4, 5, -6);
    const std::unique_ptr<Plane3d> planes[] = {
        std::make_unique<Plane3dPX>(q), std::make_unique<Plane3dNX>(q), std::make_unique<Plane3dPY>(q),
        std::make_unique<Plane3dNY>(q), std::make_unique<Plane3dPZ>(q), std::make_unique<Plane3dNZ>(q)};
    const Vec3d normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(planes[i]->normal, normals[i]);
        EXPECT_EQ(planes[i]->point, q);
        const Plane3d general(normals[i], q);
        EXPECT_EQ(planes[i]->d, general.d) << i;
        EXPECT_EQ(planes[i]->SignedDistance(probe), general.SignedDistance(probe)) << i;
    }
}

TEST(Plane3d, Mirroring) {
    const Plane3d p({0, 1, 0}, {0, 2, 0});
    EXPECT_TRUE(VecNear(p.MirrorPoint({1, 5, 1}), {1, -1, 1}));
    EXPECT_TRUE(VecNear(p.MirrorVector({1, 5, 1}), {1, -5, 1}));
}

TEST(Plane3d, IntersectSegmentCodes) {
    const Plane3d p;  // y = 0, normal +Y
    const Vec3d untouched(99, 99, 99);
    struct Case {
        const char* name;
        Vec3d a, b;
        int code;
        Vec3d x;
    };
    const Case cases[] = {
        {"in the plane", {0, 0, 0}, {1, 0, 2}, 0, untouched},
        {"a point on the plane", {1, 0, 1}, {1, 0, 1}, 0, untouched},
        {"positive side", {0, 1, 0}, {1, 2, 0}, 1, untouched},
        {"touching from the positive side", {0, 0, 0}, {1, 2, 0}, 1, untouched},
        {"a point on the positive side", {0, 1, 0}, {0, 1, 0}, 1, untouched},
        {"negative side", {0, -1, 0}, {1, -2, 0}, 2, untouched},
        {"a point on the negative side", {0, -1, 0}, {0, -1, 0}, 2, untouched},
        {"positive to negative", {0, 1, 0}, {2, -3, 0}, 3, {0.5, 0, 0}},
        {"on the plane to negative", {1, 0, 0}, {1, -3, 0}, 3, {1, 0, 0}},
        {"negative to positive", {0, -3, 0}, {0, 1, 4}, 4, {0, 0, 3}},
        {"negative to on the plane", {0, -3, 0}, {2, 0, 0}, 4, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        Vec3d x = untouched;
        EXPECT_EQ(p.IntersectSegment(c.a, c.b, x), c.code) << c.name;
        EXPECT_TRUE(VecNear(x, c.x)) << c.name;
    }
    // The axis-aligned planes use their own distance.
    Vec3d x;
    EXPECT_EQ(Plane3dNX({2, 0, 0}).IntersectSegment({0, 0, 0}, {4, 0, 0}, x), 3);
    EXPECT_TRUE(VecNear(x, {2, 0, 0}));
}

TEST(Plane3d, IntersectRay) {
    const Plane3d p({0, 0, 1}, {0, 0, 2});
    Vec3d x;
    EXPECT_TRUE(p.IntersectRay({1, 1, 0}, {0, 0, 2}, &x));  // direction need not be unit
    EXPECT_TRUE(VecNear(x, {1, 1, 2}));
    EXPECT_TRUE(p.IntersectRay({1, 1, 2}, {0, 1, 1}, &x));  // starts on the plane: t = 0
    EXPECT_TRUE(VecNear(x, {1, 1, 2}));
    EXPECT_TRUE(p.IntersectRay({1, 1, 5}, {0, 0, -1}, nullptr));
    EXPECT_FALSE(p.IntersectRay({1, 1, 5}, {0, 0, 1}, &x));       // plane behind
    EXPECT_FALSE(p.IntersectRay({1, 1, 2}, {1, 0, 1e-7}, &x));    // parallel
}

TEST(Plane3d, ClipTriangleKeepsWindingAndSides) {
    const Plane3d p;  // y = 0
    const Tri3d above({0, 1, 0}, {1, 1, 0}, {0, 2, 0});
    const Tri3d below({0, -1, 0}, {0, -2, 0}, {1, -1, 0});
    std::vector<Tri3d> out;
    p.ClipTriangle(above, out, false);
    p.ClipTriangle(below, out, false);
    EXPECT_EQ(out, std::vector<Tri3d>{above});
    out.clear();
    p.ClipTriangles({above, below}, out, true);
    EXPECT_EQ(out, (std::vector<Tri3d>{above, below}));

    // One corner above, two below: the lone corner's piece first, then two.
    const Tri3d cut({0, 1, 0}, {-1, -1, 0}, {1, -1, 0});
    for (bool keepBoth : {false, true}) {
        out.clear();
        p.ClipTriangle(cut, out, keepBoth);
        ASSERT_EQ(out.size(), keepBoth ? 3u : 1u);
        EXPECT_TRUE(VecNear(out[0].a, {0, 1, 0}));
        EXPECT_TRUE(VecNear(out[0].b, {-0.5, 0, 0}));
        EXPECT_TRUE(VecNear(out[0].c, {0.5, 0, 0}));
        for (const Tri3d& piece : out) EXPECT_GT(Normal(piece).Dot(Normal(cut)), 0.0);
    }
    EXPECT_NEAR(out[1].a.y + out[1].b.y + out[1].c.y, -2.0, kTol);  // (r, s, x1)

    // Two corners above: the two non-negative pieces are always kept.
    const Tri3d cut2({0, -1, 0}, {1, 1, 0}, {-1, 1, 0});
    out.clear();
    p.ClipTriangle(cut2, out, false);
    ASSERT_EQ(out.size(), 2u);
    for (const Tri3d& piece : out) {
        EXPECT_GT(Normal(piece).Dot(Normal(cut2)), 0.0);
        for (const Vec3d* v : {&piece.a, &piece.b, &piece.c}) EXPECT_GE(v->y, -kTol);
    }
    out.clear();
    p.ClipTriangle(cut2, out, true);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_TRUE(VecNear(out[0].a, {0, -1, 0}));

    // Touching with one corner from below: a piece whose corners coincide.
    const Tri3d touching({0, 0, 0}, {1, -1, 0}, {-1, -1, 0});
    out.clear();
    p.ClipTriangle(touching, out, false);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], Tri3d(Vec3d(0, 0, 0), Vec3d(0, 0, 0), Vec3d(0, 0, 0)));
}

}  // namespace
