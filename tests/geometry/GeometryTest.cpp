#include "geometry/Geometry.h"

#include "geometry/ComponentID.h"
#include "geometry/CuboidGeometry.h"
#include "core/Exception.h"
#include "core/XmlTree.h"
#include "math/Curve3d.h"
#include "math/Plane3d.h"
#include "math/Segment3d.h"
#include "math/Spline.h"
#include "math/Tri3d.h"

#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace geometry {
namespace {

using test::TestShape;

// A shape that supplies nothing beyond the base: every "none" operation traps.
class BareShape : public Geometry {};

TEST(Geometry, CountsFollowTheHolders) {
    int destroyed = 0;
    auto* shape = new TestShape(&destroyed);
    EXPECT_EQ(shape->GetReferenceCount(), 0);
    {
        GeometryHandle first(shape);
        EXPECT_EQ(shape->GetReferenceCount(), 1);
        GeometryHandle second = first;
        EXPECT_EQ(shape->GetReferenceCount(), 2);
        first.reset();
        EXPECT_EQ(destroyed, 0);
        EXPECT_EQ(shape->GetReferenceCount(), 1);

        // A copy of a held shape starts without holders.
        const TestShape copy(*shape);
        EXPECT_EQ(copy.GetReferenceCount(), 0);
    }
    // Released through a Geometry handle: the derived destructor ran once
    // (the stack copy above counted one more).
    EXPECT_EQ(destroyed, 2);
}

TEST(Geometry, CloneStartsWithoutHolders) {
    const boost::intrusive_ptr<CuboidGeometry> box(new CuboidGeometry());
    GeometryHandle clone(box->Clone());
    EXPECT_EQ(box->GetReferenceCount(), 1);
    EXPECT_EQ(clone->GetReferenceCount(), 1);
    EXPECT_NE(clone.get(), box.get());

    Geometry* loose = box->CloneAsPlainGeometry();
    EXPECT_EQ(loose->GetReferenceCount(), 0);
    EXPECT_NE(loose->AsCuboidGeometry(), nullptr);
    GeometryHandle adopted(loose);
    EXPECT_EQ(loose->GetReferenceCount(), 1);
}

TEST(Geometry, HandlesOfBothViewsShareOneCount) {
    int destroyed = 0;
    boost::intrusive_ptr<TestShape> concrete(new TestShape(&destroyed));
    GeometryHandle base(concrete);
    Transformable* editView = concrete.get();
    EXPECT_EQ(static_cast<Geometry*>(concrete.get()), base.get());
    EXPECT_EQ(base->AsTransformableGeometry(), concrete.get());
    EXPECT_EQ(static_cast<Transformable*>(base->AsTransformableGeometry()), editView);
    EXPECT_EQ(concrete->GetReferenceCount(), 2);
    concrete.reset();
    EXPECT_EQ(destroyed, 0);
    base.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(Geometry, CountChangesAreAtomic) {
    int destroyed = 0;
    GeometryHandle shared(new TestShape(&destroyed));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&shared] {
            for (int i = 0; i < 20000; ++i) {
                GeometryHandle local = shared;
                local.reset();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(shared->GetReferenceCount(), 1);
    shared.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(ComponentID, NoneValueAndOrder) {
    const ComponentID none;
    EXPECT_EQ(none, ComponentID(-1, 0, -1, -1));
    EXPECT_TRUE(none.IsNone());
    EXPECT_EQ(ComponentID::S_WholeObject(), ComponentID(-1, 1, -1, -1));
    EXPECT_FALSE(ComponentID::S_WholeObject().IsNone());

    // objectId first, then geometryIndex, then kind, then index (signed).
    const std::vector<ComponentID> ordered = {
        {-1, 0, -1, -1}, {-1, 16, -1, 0}, {-1, 2, 0, 5},  {-1, 4, 0, -1},
        {-1, 4, 0, 0},   {3, 256, -1, 7}, {3, 1, 2, -1}, {3, 2, 2, -3},
    };
    std::vector<ComponentID> shuffled(ordered.rbegin(), ordered.rend());
    std::swap(shuffled[1], shuffled[5]);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, ordered);
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        EXPECT_TRUE(ordered[i] < ordered[i + 1]) << i;
        EXPECT_FALSE(ordered[i + 1] < ordered[i]) << i;
    }
    EXPECT_NE(ComponentID(1, 2, 3, 4), ComponentID(1, 2, 3, 5));

    const ComponentHit hit;
    EXPECT_TRUE(hit.id.IsNone());
    EXPECT_EQ(hit.handleIndex, -1);
    EXPECT_EQ(hit.handleFlags, 0);
    EXPECT_EQ(hit.handleData, -1);
}

TEST(ComponentID, KindsThatNeedAGeometryIndex) {
    const struct {
        std::int32_t kind;
        bool indexed;
    } kinds[] = {{0, false},   {1, false},   {2, true},     {4, true},     {8, true},
                 {16, true},   {32, true},   {64, true},    {128, true},   {256, true},
                 {512, true},  {1024, false}, {2048, false}, {4096, false}, {8192, false},
                 {3, true},    {-1, true}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(ComponentID::IsIndexedKind(k.kind), k.indexed);
        // Without a geometry index only the kinds that need none are valid;
        // with one every kind but 0 is.
        EXPECT_EQ(ComponentID(0, k.kind, -1, -1).IsValid(), k.kind != 0 && !k.indexed);
        EXPECT_EQ(ComponentID(0, k.kind, 0, -1).IsValid(), k.kind != 0);
        // A negative object id never is.
        EXPECT_FALSE(ComponentID(-1, k.kind, 0, 0).IsValid());
    }
    static_assert(ComponentID(0, 1, -1, -1).IsValid());
    static_assert(!ComponentID(0, 16, -1, -1).IsValid());
    static_assert(!ComponentID(7, 0, 2, 3).IsValid());
    EXPECT_FALSE(ComponentID().IsValid());
}

TEST(Geometry, AllComponentIDsWalkTheKindsInOrder) {
    TestShape shape;
    // Counts for kinds 1 (object), 2, 4, 16, 256 and 512: only 2 to 256 list.
    shape.counts[0] = 1;
    shape.counts[1] = 2;
    shape.counts[2] = 1;
    shape.counts[4] = 3;
    shape.counts[8] = 1;
    shape.counts[9] = 4;

    const struct {
        int mask;
        std::vector<ComponentID> expected;
    } cases[] = {
        {0, {}},
        {1, {}},
        {512, {}},
        {2 | 16, {{7, 2, 3, 0}, {7, 2, 3, 1}, {7, 16, 3, 0}, {7, 16, 3, 1}, {7, 16, 3, 2}}},
        {-1,
         {{7, 2, 3, 0}, {7, 2, 3, 1}, {7, 4, 3, 0}, {7, 16, 3, 0}, {7, 16, 3, 1}, {7, 16, 3, 2}, {7, 256, 3, 0}}},
        {256 | 8 | 1, {{7, 256, 3, 0}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shape.GetAllComponentIDs(7, 3, c.mask), c.expected) << "mask " << c.mask;
    }
}

TEST(Geometry, HasComponentsOfKindsLeavesBoxFacesOut) {
    TestShape shape;
    const struct {
        int kindBit;  // bit number of the only kind the shape has
        int mask;
        bool expected;
    } cases[] = {
        {1, 2, true},     {1, 4 | 8, false}, {2, 4, true},   {3, 8, true},     {4, 16, true},
        {5, 32, true},    {6, 64, true},     {7, 128, true}, {7, 127, false},  {8, 256, false},
        {8, -1, false},   {4, 1, false},     {4, 0, false},
    };
    for (const auto& c : cases) {
        shape.counts = {};
        shape.counts[static_cast<std::size_t>(c.kindBit)] = 1;
        EXPECT_EQ(shape.HasComponentsOfKinds(c.mask), c.expected) << "kind bit " << c.kindBit << " mask " << c.mask;
    }

    const CuboidGeometry box;
    EXPECT_TRUE(box.HasBoxFaces());
    EXPECT_FALSE(box.HasComponentsOfKinds(256));
    EXPECT_TRUE(box.HasComponentsOfKinds(2));
    EXPECT_TRUE(box.HasComponentsOfKinds(4));
    EXPECT_FALSE(box.HasComponentsOfKinds(8 | 16 | 32 | 64 | 128));
}

TEST(Geometry, DifferenceOfHeldShapes) {
    const CuboidGeometry box;
    CuboidGeometry near = box;
    near.Translate({0.0009, 0, 0});
    CuboidGeometry far = box;
    far.Translate({0.0011, 0, 0});
    const TestShape other;

    EXPECT_FALSE(GeometriesDiffer(nullptr, nullptr));
    EXPECT_TRUE(GeometriesDiffer(&box, nullptr));
    EXPECT_TRUE(GeometriesDiffer(nullptr, &box));
    EXPECT_FALSE(GeometriesDiffer(&box, &box));
    EXPECT_FALSE(GeometriesDiffer(&box, &near));  // squared distance 8.1e-7
    EXPECT_TRUE(GeometriesDiffer(&box, &far));
    EXPECT_TRUE(GeometriesDiffer(&box, &other));
    EXPECT_TRUE(box.IsEqual(&near));
    EXPECT_FALSE(box.IsEqual(&far));

    EXPECT_FALSE(GeometryStructuresDiffer(nullptr, nullptr));
    EXPECT_TRUE(GeometryStructuresDiffer(&box, nullptr));
    EXPECT_TRUE(GeometryStructuresDiffer(nullptr, &box));
    EXPECT_FALSE(GeometryStructuresDiffer(&box, &far));
    EXPECT_TRUE(GeometryStructuresDiffer(&box, &other));
}

TEST(Geometry, FloatBoundsOfTheEmptyBoxAreInfinite) {
    TestShape shape;
    const BoundingBoxImpl<Vec3f> empty = shape.GetBoundingBoxf();
    const float inf = std::numeric_limits<float>::infinity();
    for (const float v : {empty.min.x, empty.min.y, empty.min.z}) EXPECT_EQ(v, inf);
    for (const float v : {empty.max.x, empty.max.y, empty.max.z}) EXPECT_EQ(v, -inf);

    shape.box = BoundingBoxImpl<Vec3d>({-1.5, 0, 2}, {0.1, 1e10, 3});
    const BoundingBoxImpl<Vec3f> box = shape.GetBoundingBoxf();
    EXPECT_EQ(box.min, Vec3f(-1.5f, 0.0f, 2.0f));
    EXPECT_EQ(box.max, Vec3f(0.1f, 1e10f, 3.0f));

    const CuboidGeometry cuboid;
    const BoundingSphereImpl<Vec3f> sphere = cuboid.GetBoundingSpheref();
    EXPECT_EQ(sphere.centre, Vec3f(0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sphere.radius, static_cast<float>(std::sqrt(0.75)));
}

TEST(Geometry, BaseAnswersTheZeroResults) {
    TestShape shape;
    const ComponentID vertex(-1, 2, -1, 0);
    EXPECT_EQ(shape.GetVertexPosition(vertex), Vec3d());
    EXPECT_EQ(shape.GetComponentShape(vertex).GetKind(), Curve3d::kNone);
    EXPECT_EQ(shape.GetComponentShape(vertex).GetLine(), nullptr);
    const LineSeg3d segment = shape.GetEdgeSegment({-1, 4, -1, 0});
    EXPECT_EQ(segment.start, Vec3d());
    EXPECT_EQ(segment.end, Vec3d());
    const SplineImpl<Vec3d> spline = shape.GetCurveSegmentSpline({-1, 8, -1, 0});
    EXPECT_EQ(spline.degree, 0);
    EXPECT_TRUE(spline.controlPoints.empty());
    EXPECT_EQ(shape.GetFaceTriangle({-1, 16, -1, 0}), Tri3d());
    for (const Vec3d& corner : shape.GetBoxFaceCorners({-1, 256, -1, 0})) EXPECT_EQ(corner, Vec3d());
    EXPECT_EQ(shape.GetRegionMesh({-1, 128, -1, 0}), nullptr);

    int calls = 0;
    shape.ForEachVertex([&](const Vec3d&) { ++calls; });
    shape.ForEachEdge([&](const LineSeg3d&) { ++calls; });
    shape.ForEachCurveSegment([&](const SplineImpl<Vec3d>&) { ++calls; });
    shape.ForEachTriangle([&](const Tri3d&) { ++calls; });
    shape.ForEachRegionMesh([&](const MeshGeometry*) { ++calls; });
    EXPECT_EQ(calls, 0);

    const std::vector<ComponentID> ids = {vertex, ComponentID::S_WholeObject()};
    EXPECT_TRUE(shape.GetAffectedComponentIDs(ids).empty());
    EXPECT_TRUE(shape.GetConnectedVertexIndices(ids).empty());
    EXPECT_TRUE(shape.GetConnectedEdgeIndices(ids).empty());
    EXPECT_TRUE(shape.GetConnectedCurveSegmentIndices(ids).empty());
    EXPECT_TRUE(shape.GetConnectedFaceIndices(ids).empty());
    EXPECT_TRUE(shape.GetConnectedDrawingPointIndices(ids).empty());
    EXPECT_TRUE(shape.GetConnectedDrawingShapeIndices(ids).empty());
    EXPECT_TRUE(shape.GetConnectedDrawingRegionIndices(ids).empty());

    // Casts to classes that are not this shape's answer null in both forms.
    const Geometry& constShape = shape;
    EXPECT_EQ(shape.AsMeshGeometry(), nullptr);
    EXPECT_EQ(constShape.AsTexturedGeometry(), nullptr);
    EXPECT_EQ(shape.AsParametricGeometry(), nullptr);
    EXPECT_EQ(constShape.AsRectangleGeometry(), nullptr);
    EXPECT_EQ(shape.AsCurveGeometry(), nullptr);
    EXPECT_EQ(constShape.AsPointGeometry(), nullptr);
    EXPECT_EQ(shape.AsSphereGeometry(), nullptr);
    EXPECT_EQ(constShape.AsCylinderGeometry(), nullptr);
    EXPECT_EQ(shape.AsDrawingGeometry(), nullptr);
    EXPECT_EQ(constShape.AsViewpoint(), nullptr);
    EXPECT_EQ(shape.AsTextBoxGeometry(), nullptr);
    EXPECT_EQ(constShape.AsCuboidGeometry(), nullptr);
    EXPECT_EQ(constShape.AsTransformableGeometry(), &shape);
    BareShape bare;
    EXPECT_EQ(bare.AsTransformableGeometry(), nullptr);
    EXPECT_EQ(bare.GetComponentCount(-1), 0);
}

TEST(Geometry, OperationsWithoutBaseAnswerTrap) {
    const BareShape shape;
    const PickRay ray;
    const PickBeam beam;
    struct Rng : vq::UniformRandomInterface {
        double NextUniform() override { return 0.5; }
    } random;
    const struct {
        const char* operation;
        std::function<void()> call;
    } cases[] = {
        {"Clone", [&] { shape.Clone(); }},
        {"Clone", [&] { shape.CloneAsPlainGeometry(); }},
        {"GetTypeName", [&] { shape.GetTypeName(); }},
        {"GetTypeName", [&] {
             xml::Group group("Geometry0");
             shape.WriteXml(&group);
         }},
        {"GetBoundingRadius", [&] { shape.GetBoundingRadius(); }},
        {"GetBoundingBox", [&] { shape.GetBoundingBox(); }},
        {"GetBoundingBox", [&] { shape.GetBoundingBoxf(); }},
        {"GetBoundingBox", [&] { shape.GetBoundingBox({}); }},
        {"GetBoundingSphere", [&] { shape.GetBoundingSphere(); }},
        {"GetBoundingBoxAlongAxes", [&] { shape.GetBoundingBoxAlongAxes({}, {}, {}, {}); }},
        {"GetFurthestDistanceFromPoint", [&] { shape.GetFurthestDistanceFromPoint({}); }},
        {"GetFurthestDistanceFromPoint", [&] { shape.GetFurthestDistanceFromPoint({}, {}); }},
        {"GetFurthestSignedDistanceInDirection", [&] { shape.GetFurthestSignedDistanceInDirection({}); }},
        {"GetFurthestSignedDistanceInDirection", [&] { shape.GetFurthestSignedDistanceFromPlane(Plane3d()); }},
        {"GetCentroid", [&] { shape.GetCentroid(); }},
        {"GetCentroid", [&] { shape.GetCentroid({}); }},
        {"GetComponentID", [&] { shape.GetComponentID(ray, 1, false, nullptr, nullptr); }},
        {"GetComponentHits", [&] { shape.GetComponentHits(ray, 1, false); }},
        {"GetComponentIDs", [&] { shape.GetComponentIDs(beam, 1, false); }},
        {"GetRandomPoint", [&] { shape.GetRandomPoint(random); }},
        {"HasSameStructure", [&] { shape.HasSameStructure(&shape); }},
        {"IsEqual", [&] { shape.IsEqual(&shape); }},
        {"IsEqual", [&] { GeometriesDiffer(&shape, &shape); }},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.operation << " did not raise";
        } catch (const vq::Exception& e) {
            EXPECT_EQ(e.GetMessageText(), std::string("geometry::(anonymous namespace)::BareShape does not implement ") +
                                              c.operation);
        }
    }
}

TEST(Geometry, BaseXmlWritesTheTypeName) {
    TestShape shape;
    EXPECT_FALSE(shape.ReadXml(nullptr));
    EXPECT_FALSE(shape.WriteXml(nullptr));

    xml::Group group("Geometry0");
    EXPECT_TRUE(shape.ReadXml(&group));
    ASSERT_TRUE(shape.WriteXml(&group));
    const xml::Element* type = group.GetElement("GeometryType");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetValue(), "TestShape");
    EXPECT_EQ(type->GetType(), 3);
    EXPECT_EQ(group.GetChildCount(), 1u);
}

TEST(Geometry, FurthestSignedDistanceFromPlane) {
    CuboidGeometry box;
    box.Translate({0, 2, 0});  // y from 2 to 3
    const Plane3d plane({0, 2, 0}, {5, 0.5, 7});
    EXPECT_DOUBLE_EQ(box.GetFurthestSignedDistanceFromPlane(plane), 2.5);
    const Plane3d below({0, -1, 0}, {0, 0.5, 0});
    EXPECT_DOUBLE_EQ(box.GetFurthestSignedDistanceFromPlane(below), -1.5);
    EXPECT_DOUBLE_EQ(box.GetFurthestSignedDistanceFromPlane(plane, {{-1, 2, -1, 0}}), 1.5);
    EXPECT_EQ(box.GetFurthestSignedDistanceFromPlane(plane, {}), -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace geometry
