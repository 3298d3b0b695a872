#pragma once

#include "geometry/MeshGeometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace geometry {

// A mesh of four corners and two triangles that keeps its parameters:
// centre c, unit width axis A, unit length axis B, normal A x B, width W,
// length L and the vertex order (the mesh point at each corner position).
// Positions: 0 = c - L/2 B - W/2 A, 1 = c + L/2 B - W/2 A,
// 2 = c - L/2 B + W/2 A, 3 = c + L/2 B + W/2 A; the faces are positions
// (0, 2, 3) and (0, 3, 1). Every edit changes the parameters and rewrites the
// corners from them, so the shape stays a rectangle.
//
// Its face is never offered as a component: vertices and edges are.
class RectangleGeometry : public ParametricGeometry {
public:
    using VertexOrder = std::array<std::int32_t, 4>;

    RectangleGeometry();
    RectangleGeometry(const RectangleGeometry& other);
    // The triangles welded within tolerance, then fitted (FitToPoints).
    RectangleGeometry(const std::vector<Tri3d>& triangles, double tolerance, const Vec3d& up);
    // The mesh's data, then fitted (FitToPoints).
    RectangleGeometry(const MeshGeometry& mesh, const Vec3d& up);
    ~RectangleGeometry() override;

    static const std::string& GetStaticTypeName();

    // ------------------------------------------------------------ Geometry
    Geometry* Clone() const override;
    // A plain mesh of the face triangles (corners welded within 1e-6).
    Geometry* CloneAsPlainGeometry() const override;
    std::string GetTypeName() const override;
    // The mesh, then "Plane" (centre, length axis, width axis), "Width",
    // "Length" and "VertexOrder". False when the mesh part fails, "Plane"
    // holds other than nine numbers, or "VertexOrder" is not a permutation
    // of 0..3 (or the mesh part holds points, but not four).
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    ParametricGeometry* AsParametricGeometry() override;
    const ParametricGeometry* AsParametricGeometry() const override;
    RectangleGeometry* AsRectangleGeometry() override;
    const RectangleGeometry* AsRectangleGeometry() const override;

    bool HasFaces() const override;
    // The face kind alone (mask exactly 16) gives nothing.
    std::vector<ComponentID> GetAllComponentIDs(int objectId, int geometryIndex, int kindMask) const override;
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                               Vec3d* snapPoint) const override;
    std::vector<ComponentID> GetComponentIDs(const PickBeam& beam, int kindMask, bool edgesOnly) const override;
    // Another rectangle of exactly the same sizes and equal as a mesh.
    bool IsEqual(const Geometry* other, double tolerance) const override;
    using Geometry::IsEqual;
    // Mode 0 the surface; any other mode the four sides (not the diagonal).
    bool PickSurface(const PickRay& ray, int mode, Vec3d* hitPoint) const override;

    // ------------------------------------------------------- Transformable
    void Translate(const Vec3d& delta) override;
    // One vertex drags its corner; an edge (or a vertex and another
    // component) drags that side; a face, a diagonal or any other list moves
    // the whole rectangle. Sizes never fall below 0.001.
    void TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) override;
    // Both sizes times factor about the centre (centre ignored).
    void ScaleAbout(const Vec3d& centre, double factor) override;
    // One edge scales its own size (point index sum 1 or 5 the length, 2 or
    // 4 the width); anything else scales the whole rectangle.
    void ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre, double factor) override;
    void ScaleAlong(const Axis3d& axis, double factor) override;
    void ScaleComponentsAlong(const std::vector<ComponentID>& ids, const Axis3d& axis, double factor) override;
    // A uniform scale maps the corners; otherwise the sizes follow the
    // mapped axes and the plane turns to the mapped normal about centre.
    // A vertex order naming a missing point raises std::out_of_range.
    void TransformAbout(const Vec3d& centre, const Matrix4d& matrix) override;
    void TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre,
                                  const Matrix4d& matrix) override;
    void MirrorAcross(const Plane3d& plane) override;
    void MirrorComponentsAcross(const std::vector<ComponentID>& ids, const Plane3d& plane) override;
    bool FlattenPosition(const Vec3d& normal, double offset) override;
    bool FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal, double offset) override;
    bool HasEditableTopology() const override;
    bool CanDeleteComponents(const std::vector<ComponentID>& ids) const override;
    bool CanSplitComponents(const std::vector<ComponentID>& ids) const override;
    bool CanGrowComponents(const std::vector<ComponentID>& ids) const override;
    bool SupportsFaceEditing() const override;
    // Deleting a vertex, an edge or the face deletes the whole rectangle.
    bool DeletesWholeObject(const std::vector<ComponentID>& ids) const override;
    void DeleteComponents(const std::vector<ComponentID>& ids) override;
    std::vector<ComponentID> SplitComponents(const std::vector<ComponentID>& ids) override;
    std::vector<ComponentID> GrowComponents(const std::vector<ComponentID>& ids, const Vec3d& offset) override;
    bool CanCut() const override;
    bool CanCutComponents(const std::vector<ComponentID>& ids) const override;
    void Cut(const Plane3d& plane) override;
    void CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                       const Plane3d& plane) override;
    // Edges 0 and 4 set the length, 1 and 3 the width (swapped in the
    // alternate order); false when no such edge is listed.
    bool SetEdgeLengths(const std::vector<ComponentID>& ids, double length) override;

    // ----------------------------------------------------------- rectangle
    // Refits the parameters to the smallest rectangle around the current
    // points seen along up: the length along its longer side, the normal
    // turned towards up. Nothing changes when no rectangle can be fitted.
    virtual void FitToPoints(const Vec3d& up);
    virtual double GetDefaultWidth() const;
    virtual double GetDefaultLength() const;

    // Each size changes only to a positive, different value.
    void SetLength(double length);
    void SetWidth(double width);
    void SetLengthAndWidth(double length, double width, bool force);
    // Standard order (0, 1, 2, 3) or alternate (1, 3, 0, 2); the corners
    // stay where they are, the roles of the sizes and axes exchange.
    void SetAlternateVertexOrder(bool alternate);
    bool HasAlternateVertexOrder() const;
    std::vector<Vec3d> GetPointsCopy() const;

    const Vec3d& GetCentre() const { return centre_; }
    const Vec3d& GetWidthAxis() const { return widthAxis_; }
    const Vec3d& GetLengthAxis() const { return lengthAxis_; }
    const Vec3d& GetNormal() const { return normal_; }
    double GetLength() const { return length_; }
    double GetWidth() const { return width_; }
    const VertexOrder& GetVertexOrder() const { return order_; }
    // The corner of position 0 to 3 from the parameters.
    Vec3d GetCornerPosition(int position) const;

protected:
    // Writes the corners from the parameters (a mesh of other than four
    // points is left alone) and resets every cache: a moved rectangle must
    // not keep the face set or normals of its old place.
    void RegenerateCorners();

    Vec3d centre_;
    Vec3d widthAxis_{1, 0, 0};
    Vec3d lengthAxis_{0, 0, 1};
    Vec3d normal_{0, -1, 0};
    double length_ = 0.0;
    double width_ = 0.0;
    VertexOrder order_ = {0, 1, 2, 3};

private:
    enum class DragMode { Corner, Side };
    // Position (0 to 3) of point index k in the vertex order; -1 for none.
    int PositionOf(std::int32_t k) const;
    void DragEdge(std::int32_t a, std::int32_t b, const Vec3d& delta);
    void DragSide(bool lengthSide, std::int32_t k, DragMode mode, const Vec3d& delta);
    void ScaleSizes(double factor);
    // Four points and the two faces of the vertex order.
    void SetRectangleTopology();
};

// A rectangle that carries a text: its width axis is the writing direction,
// its length axis the text's up direction.
class TextBoxGeometry : public RectangleGeometry {
public:
    TextBoxGeometry();
    TextBoxGeometry(const TextBoxGeometry& other);
    TextBoxGeometry(const std::vector<Tri3d>& triangles, double tolerance, const Vec3d& up);
    TextBoxGeometry(const MeshGeometry& mesh, const Vec3d& up);
    ~TextBoxGeometry() override;

    static const std::string& GetStaticTypeName();

    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    TextBoxGeometry* AsTextBoxGeometry() override;
    const TextBoxGeometry* AsTextBoxGeometry() const override;
    double GetDefaultWidth() const override;
    double GetDefaultLength() const override;

    // Anchor at the start of the writing direction on the upper side,
    // 0.005 in front of the face; writing direction A, up B.
    void GetFrontTextFrame(Vec3d* anchor, Vec3d* writing, Vec3d* up) const;
    // 0.005 behind the face; mirrored starts at the other end and writes
    // along -A.
    void GetBackTextFrame(bool mirrored, Vec3d* anchor, Vec3d* writing, Vec3d* up) const;
};

}  // namespace geometry
