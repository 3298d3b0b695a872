#pragma once

#include "geometry/LineStripGeometry.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "core/XmlTree.h"
#include "math/Vec3f.h"

#include "tests/math/MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

inline std::ostream& operator<<(std::ostream& os, const Vec3f& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

namespace geometry {

inline std::ostream& operator<<(std::ostream& os, const ComponentID& id) {
    return os << "{" << id.objectId << ", " << id.kind << ", " << id.geometryIndex << ", " << id.index << "}";
}

namespace test {

inline ::testing::AssertionResult VecNearF(const Vec3f& actual, const Vec3d& expected, double tol = 1e-6) {
    return VecNear(Vec3d(actual), expected, tol);
}

// The value text of an element of group (or of its child group), "" when missing.
inline std::string ElementText(const xml::Group& group, const std::string& name, const std::string& child = "") {
    const xml::Group* holder = child.empty() ? &group : group.GetGroup(child);
    const xml::Element* element = holder ? holder->GetElement(name) : nullptr;
    return element ? element->GetValue() : "";
}

inline int ElementType(const xml::Group& group, const std::string& name, const std::string& child = "") {
    const xml::Group* holder = child.empty() ? &group : group.GetGroup(child);
    const xml::Element* element = holder ? holder->GetElement(name) : nullptr;
    return element ? element->GetType() : -100;
}

// A shape group as a file would hold it: "GeometryType", "CurveData" with
// "RawPoints" (unless rawPoints is null), and further elements.
inline void MakeCurveGroup(xml::Group& group, const char* rawPoints,
                           const std::vector<std::pair<std::string, std::string>>& elements = {}) {
    xml::Group* curveData = group.AddGroup("CurveData");
    if (rawPoints) curveData->AddElement(std::make_unique<xml::Element>("RawPoints", rawPoints, xml::RealType));
    for (const auto& [name, text] : elements) {
        group.AddElement(std::make_unique<xml::Element>(name, text, xml::RealType));
    }
}

// A line strip whose vertices and edges are picked as bare points and
// segments, and which records every cache hook it runs.
class RecordingStrip : public LineStripGeometry {
public:
    RecordingStrip() = default;
    RecordingStrip(const RecordingStrip&) = default;

    Geometry* Clone() const override { return new RecordingStrip(*this); }
    std::string GetTypeName() const override { return "RecordingStrip"; }
    bool HasSameStructure(const Geometry* other) const override {
        const CurveGeometry* curve = other ? other->AsCurveGeometry() : nullptr;
        const PolylineGeometry* polyline = curve ? curve->AsPolylineGeometry() : nullptr;
        return polyline && polyline->GetTypeName() == GetTypeName() &&
               polyline->GetVertexCount() == GetVertexCount();
    }
    bool IsVertexInRegion(int index, const PickBeam& beam) const override {
        return IsVertexIndex(index) && beam.ContainsPoint(vertices_[static_cast<std::size_t>(index)]);
    }
    bool PickVertex(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const override {
        if (!IsVertexIndex(index) || !ray.TestPoint(vertices_[static_cast<std::size_t>(index)], hit)) return false;
        if (snap) *snap = vertices_[static_cast<std::size_t>(index)];
        return true;
    }
    double GetVertexRadius() const override { return vertexRadius; }
    bool IsSegmentInRegion(int index, const PickBeam& beam) const override {
        return IsEdgeIndex(index) && beam.ContainsSegment(GetSegment(index));
    }
    bool PickSegment(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const override {
        if (!IsEdgeIndex(index) || !ray.TestSegment(GetSegment(index), hit)) return false;
        if (snap) *snap = *hit;
        return true;
    }
    double GetEdgeRadius() const override { return edgeRadius; }

    void UpdateCurveData() override {
        Record("UpdateCurveData");
        LineStripGeometry::UpdateCurveData();
    }
    void OnVertexInserted(int index) override {
        Record("OnVertexInserted(" + std::to_string(index) + ")");
        LineStripGeometry::OnVertexInserted(index);
    }
    void OnVertexMoved(int index) override {
        Record("OnVertexMoved(" + std::to_string(index) + ")");
        LineStripGeometry::OnVertexMoved(index);
    }
    void OnVertexRemoved(int index) override {
        Record("OnVertexRemoved(" + std::to_string(index) + ")");
        LineStripGeometry::OnVertexRemoved(index);
    }
    void OnTranslated(const Vec3d& delta) override {
        Record("OnTranslated");
        LineStripGeometry::OnTranslated(delta);
    }
    void OnScaledAbout(const Vec3d& centre, double factor) override {
        Record("OnScaledAbout");
        LineStripGeometry::OnScaledAbout(centre, factor);
    }
    void UpdateBounds() override {
        Record("UpdateBounds");
        LineStripGeometry::UpdateBounds();
    }
    void ExpandBounds(const Vec3d& point) override {
        Record("ExpandBounds");
        LineStripGeometry::ExpandBounds(point);
    }
    void TranslateBounds(const Vec3d& delta) override {
        Record("TranslateBounds");
        LineStripGeometry::TranslateBounds(delta);
    }

    // Sets the vertices without recording.
    void Reset(std::vector<Vec3d> points) {
        SetVertices(std::move(points));
        hooks.clear();
    }

    double vertexRadius = 0.0;
    double edgeRadius = 0.0;
    std::vector<std::string> hooks;

private:
    void Record(const std::string& hook) { hooks.push_back(hook); }
};

}  // namespace test
}  // namespace geometry

namespace geometry::test {

// EXPECT_NEAR that also accepts two equal infinities.
inline ::testing::AssertionResult NearOrSame(double actual, double expected, double tol = 1e-6) {
    if (actual == expected || std::abs(actual - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tol << " of " << expected;
}

}  // namespace geometry::test
