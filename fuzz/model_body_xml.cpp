// A body's stored shapes and attributes ("Geometry" with one "Geometry<i>"
// group per shape, then "Attributes"), read through the body's readers and
// the geometry factory. A body read whole writes a group that reads back to
// an equal body; its bounds and centroid queries must not fail.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "core/Exception.h"
#include "core/XmlDocument.h"
#include "geometry/CuboidGeometry.h"
#include "geometry/GeometryFactory.h"
#include "geometry/MeshGeometry.h"
#include "geometry/PipeGeometry.h"
#include "geometry/SphereGeometry.h"
#include "math/Tri3d.h"
#include "model/scene/Body.h"

#include <memory>
#include <string>
#include <vector>

namespace {

void ReadBody(const xml::Group& group) {
    Body body;
    bool read = false;
    try {
        read = body.ReadXml(&group);
    } catch (const vq::Exception&) {
        return;
    }
    body.GetBoundingBoxd();
    body.GetBoundingSphered();
    body.GetCentroid();
    if (!read) return;
    xml::Group written("Body");
    if (!body.WriteXml(&written)) return;
    Body again;
    px::fuzz::Require(again.ReadXml(&written), "a written body reads back");
    px::fuzz::Require(again.IsEqual(&body), "a written body reads back equal");
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
    xml::Document doc;
    const xml::Group* root = px::fuzz::LoadRoot(doc, std::string(px::fuzz::AsText(data, size)));
    if (root == nullptr) return 0;
    std::vector<xml::Group*> bodies;
    root->GetGroups(bodies);
    for (const xml::Group* group : bodies) {
        ReadBody(*group);
        // The factory alone on every stored shape.
        if (const xml::Group* list = group->GetGroup("Geometry")) {
            std::vector<xml::Group*> shapes;
            list->GetGroups(shapes);
            for (const xml::Group* shape : shapes) {
                try {
                    const geometry::GeometryHandle made(geometry::CreateGeometryFromXml(shape));
                } catch (const vq::Exception&) {
                }
            }
        }
    }
    return 0;
}

PX_FUZZ_SEEDS(out)
{
    out.push_back(px::fuzz::SavedDocument([](xml::Group& root) {
        Body body;
        body.SetGeometries({nullptr, new geometry::SphereGeometry(Vec3d(1, 2, 3), 0.5),
                            new geometry::PipeGeometry(std::vector<Vec3d>{Vec3d(0, 0, 0), Vec3d(1, 0, 0)}),
                            new geometry::CuboidGeometry(),
                            new geometry::MeshGeometry(
                                std::vector<Tri3d>{Tri3d(Vec3d(0, 0, 0), Vec3d(1, 0, 0), Vec3d(0, 1, 0))}, 1e-6)},
                           false);
        body.WriteXml(root.AddGroup("Body"));
        Body empty;
        empty.WriteXml(root.AddGroup("Empty"));
    }));
}
