#include "core/Exception.h"
#include "core/XmlTree.h"
#include "geometry/BezierGeometry.h"
#include "geometry/CuboidGeometry.h"
#include "geometry/CylinderGeometry.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/GeometryFactory.h"
#include "geometry/MeshGeometry.h"
#include "geometry/PipeGeometry.h"
#include "geometry/RectangleGeometry.h"
#include "geometry/RibbonGeometry.h"
#include "geometry/SphereGeometry.h"
#include "geometry/TexturedGeometry.h"
#include "geometry/Viewpoint.h"
#include "geometry/WaitSpaceGoalGeometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

using geometry::CreateGeometryFromXml;
using geometry::Geometry;
using geometry::GeometryHandle;

namespace {

struct Row {
    std::string type;
    std::function<Geometry*()> make;
};

std::unique_ptr<xml::Group> Written(const Geometry& shape) {
    auto group = std::make_unique<xml::Group>("Geometry0");
    EXPECT_TRUE(shape.WriteXml(group.get()));
    return group;
}

}  // namespace

TEST(GeometryFactory, EveryStoredClassComesBackAsItself) {
    const Row rows[] = {
        {"MeshGeometry", [] { return new geometry::MeshGeometry(); }},
        {"RectangleGeometry", [] { return new geometry::RectangleGeometry(); }},
        {"TextBoxGeometry", [] { return new geometry::TextBoxGeometry(); }},
        {"TexturedGeometry",
         [] {
             const geometry::MeshGeometry mesh(
                 std::vector<Tri3d>{Tri3d(Vec3d(0, 0, 0), Vec3d(1, 0, 0), Vec3d(0, 1, 0))}, 1e-6);
             auto* textured = new geometry::TexturedGeometry(mesh);
             textured->SetMaterialGlobalID(px::GlobalID::S_FromString("51000000-0000-4000-8000-000000000001"));
             return textured;
         }},
        {"PipeGeometry", [] { return new geometry::PipeGeometry(); }},
        {"SphereGeometry", [] { return new geometry::SphereGeometry(); }},
        {"CylinderGeometry", [] { return new geometry::CylinderGeometry(); }},
        {"DrawingGeometry",
         [] {
             auto* drawing = new geometry::DrawingGeometry();
             drawing->AddLine(drawing->AddPoint(Vec2d(0, 0)), drawing->AddPoint(Vec2d(1, 0)));
             return drawing;
         }},
        {"Viewpoint", [] { return new geometry::Viewpoint(); }},
        {"WaitSpaceGoalGeometry", [] { return new geometry::WaitSpaceGoalGeometry(); }},
        {"BezierGeometry", [] { return new geometry::BezierGeometry(); }},
        {"RibbonGeometry", [] { return new geometry::RibbonGeometry(); }},
        {"CuboidGeometry", [] { return new geometry::CuboidGeometry(); }},
    };
    for (const Row& row : rows) {
        const GeometryHandle original(row.make());
        EXPECT_EQ(original->GetTypeName(), row.type);
        const auto group = Written(*original);
        const GeometryHandle read(CreateGeometryFromXml(group.get()));
        ASSERT_NE(read, nullptr) << row.type;
        EXPECT_EQ(typeid(*read), typeid(*original)) << row.type;
        if (const auto* drawing = read->AsDrawingGeometry()) {
            // Drawings have no equality test of their own yet.
            EXPECT_EQ(drawing->GetShapeCount(), 1);
        } else {
            EXPECT_TRUE(read->IsEqual(original.get())) << row.type;
        }
    }
}

TEST(GeometryFactory, TypeNamesAreExactAfterTrimming) {
    struct Case {
        const char* text;
        bool made;
    };
    const Case cases[] = {{" CuboidGeometry ", true}, {"cuboidgeometry", false}, {"PolylineGeometry", false},
                          {"Geometry", false},         {"", false},              {"   ", false}};
    for (const Case& c : cases) {
        xml::Group group("Geometry0");
        geometry::CuboidGeometry().WriteXml(&group);
        group.AddElement(std::make_unique<xml::Element>("GeometryType", c.text));
        const GeometryHandle read(CreateGeometryFromXml(&group));
        EXPECT_EQ(read != nullptr, c.made) << '"' << c.text << '"';
        if (read) {
            EXPECT_NE(read->AsCuboidGeometry(), nullptr);
        }
    }
    xml::Group none("Geometry0");
    EXPECT_EQ(CreateGeometryFromXml(&none), nullptr);
    EXPECT_EQ(CreateGeometryFromXml(nullptr), nullptr);
}

TEST(GeometryFactory, AFailedReadGivesNull) {
    // A rectangle whose mesh part holds three points cannot be read.
    xml::Group group("Geometry0");
    const GeometryHandle mesh(new geometry::MeshGeometry(
        std::vector<Tri3d>{Tri3d(Vec3d(0, 0, 0), Vec3d(1, 0, 0), Vec3d(0, 1, 0))}, 1e-6));
    ASSERT_TRUE(mesh->WriteXml(&group));
    group.AddElement(std::make_unique<xml::Element>("GeometryType", "RectangleGeometry"));
    EXPECT_EQ(CreateGeometryFromXml(&group), nullptr);
}

TEST(GeometryFactory, AReadersExceptionReachesTheCaller) {
    // A textured mesh requires its material: its reader raises.
    xml::Group group("Geometry0");
    ASSERT_TRUE(geometry::MeshGeometry().WriteXml(&group));
    group.AddElement(std::make_unique<xml::Element>("GeometryType", "TexturedGeometry"));
    EXPECT_THROW(CreateGeometryFromXml(&group), vq::Exception);
}
