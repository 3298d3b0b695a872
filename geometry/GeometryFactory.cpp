#include "geometry/GeometryFactory.h"

#include "core/StringUtils.h"
#include "core/XmlTree.h"
#include "geometry/BezierGeometry.h"
#include "geometry/CuboidGeometry.h"
#include "geometry/CylinderGeometry.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/MeshGeometry.h"
#include "geometry/PipeGeometry.h"
#include "geometry/RectangleGeometry.h"
#include "geometry/RibbonGeometry.h"
#include "geometry/SphereGeometry.h"
#include "geometry/TexturedGeometry.h"
#include "geometry/Viewpoint.h"
#include "geometry/WaitSpaceGoalGeometry.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace geometry {
namespace {

using Maker = Geometry* (*)();

template <class T>
Geometry* Make() {
    return new T();
}

// The concrete shapes that files store; abstract bases have no entry.
const std::unordered_map<std::string, Maker>& GetMakers() {
    static const std::unordered_map<std::string, Maker> makers = [] {
        std::unordered_map<std::string, Maker> table;
        table.emplace("MeshGeometry", &Make<MeshGeometry>);
        table.emplace(RectangleGeometry::GetStaticTypeName(), &Make<RectangleGeometry>);
        table.emplace(TextBoxGeometry::GetStaticTypeName(), &Make<TextBoxGeometry>);
        table.emplace(TexturedGeometry::GetStaticTypeName(), &Make<TexturedGeometry>);
        table.emplace(PipeGeometry::S_GetTypeName(), &Make<PipeGeometry>);
        table.emplace(SphereGeometry::S_GetTypeName(), &Make<SphereGeometry>);
        table.emplace(CylinderGeometry::S_GetTypeName(), &Make<CylinderGeometry>);
        table.emplace(DrawingGeometry::S_GetTypeName(), &Make<DrawingGeometry>);
        table.emplace(Viewpoint::S_GetTypeName(), &Make<Viewpoint>);
        table.emplace(WaitSpaceGoalGeometry::S_GetTypeName(), &Make<WaitSpaceGoalGeometry>);
        table.emplace(BezierGeometry::S_GetTypeName(), &Make<BezierGeometry>);
        table.emplace(RibbonGeometry::S_GetTypeName(), &Make<RibbonGeometry>);
        table.emplace("CuboidGeometry", &Make<CuboidGeometry>);
        return table;
    }();
    return makers;
}

}  // namespace

Geometry* CreateGeometryFromXml(const xml::Group* group) {
    if (group == nullptr) return nullptr;
    const xml::Element* element = group->GetElement("GeometryType");
    const std::string type = TrimSpacesOr(element != nullptr ? element->GetValue() : std::string(), "");
    if (type.empty()) return nullptr;
    const auto& makers = GetMakers();
    const auto found = makers.find(type);
    if (found == makers.end()) return nullptr;
    std::unique_ptr<Geometry> geometry(found->second());
    if (!geometry->ReadXml(group)) return nullptr;
    return geometry.release();
}

}  // namespace geometry
