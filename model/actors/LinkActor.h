#pragma once

#include "model/actors/CEActor.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <string>
#include <vector>

namespace geometry {
class MeshGeometry;
}

// A link (actor type 4): a circulation element on one level, with a walkable
// surface of its own. Its shape is a free mesh or a rectangle
// (GeometryType); Width (the length of the goal lines) and Length (the
// distance between them) follow the rectangle and drive it, and a mesh only
// stores them. Converting between the kinds keeps the goal lines where they
// were. New links share a 1 m x 2 m plate with the goal lines on its short
// edges.
class LinkActor : public CEActor {
    PX_OBJECT_TABLE(LinkActor, LinkActor)

public:
    LinkActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~LinkActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetActorType() const override { return 4; }
    // A geometry change refreshes the sizes and the goal points; Width and
    // Length reshape a rectangle; GeometryType converts the shape.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;
    using CEActor::IsAttributeEnabled;
    // Width and Length are offered while they are not zero.
    bool IsAttributeEnabled(const Attribute& attribute) const override;

    // A rectangle first gives Width and Length its sizes.
    void SetGeometry(const geometry::Geometry* geometry, bool checkTopology) override;
    void ResetGeometry(const geometry::Geometry* geometry) override;
    // A rectangle is cloned as a plain mesh.
    geometry::Geometry* CloneGeometry() const override;
    // The first geometry is a rectangle.
    bool IsRectangleShaped() const override;
    // Announces the edit, then refreshes the sizes and the goal points.
    void RecordBodyChange(const std::shared_ptr<Body>& previous) override;

    // Converts the first geometry to a rectangle (true) or a plain mesh
    // (false); nothing when it already is one, is no mesh, or has no four
    // goal vertices to match.
    void ConvertGeometryType(bool rectangle);
    // The four goal vertices of the first mesh, ball line first; empty
    // without four vertices of the current mesh.
    std::vector<Vec3d> GetGoalPoints() const;
    // Copies a rectangle's width and length into Width and Length.
    void UpdateSizeFromGeometry();
    void SetWidth(double width);
    void SetLength(double length);

    static boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultGeometry();
};
