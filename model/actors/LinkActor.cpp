#include "model/actors/LinkActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "geometry/MeshGeometry.h"
#include "geometry/RectangleGeometry.h"
#include "math/Tri3d.h"
#include "math/UpVector.h"
#include "model/actors/WalkableSurface.h"
#include "model/attrs/CEActorAttr.h"
#include "model/attrs/LinkAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/SurfaceAttr.h"
#include "model/attrs/WalkableActorAttr.h"
#include "model/scene/Body.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

namespace WA = WalkableActorAttr;

constexpr double kWeldTolerance = 1e-6;
// Left out of validation, and 0x10 beside it.
constexpr std::uint32_t kTransposedFlags = 0x30;

const geometry::RectangleGeometry* RectangleOf(const Body* body) {
    const geometry::Geometry* geometry = body != nullptr ? body->GetGeometry() : nullptr;
    return geometry != nullptr ? geometry->AsRectangleGeometry() : nullptr;
}

// Sets the member-edit guard for its lifetime, exceptions included, and
// gives it back its previous state.
class GuardScope {
public:
    explicit GuardScope(SimObject& object)
        : object_(object), wasSet_(object.HasStateFlag(SimObject::FlagUpdateGuard)) {
        object_.SetStateFlag(SimObject::FlagUpdateGuard, true);
    }
    ~GuardScope() { object_.SetStateFlag(SimObject::FlagUpdateGuard, wasSet_); }
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;

private:
    SimObject& object_;
    bool wasSet_;
};

// Goal point i takes the nearest corner j still free, the first in i * 4 + j
// order among equals.
std::array<int, 4> MatchCorners(const std::vector<Vec3d>& goal, const std::vector<Vec3d>& corners) {
    double distance[4][4];
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < 4; ++j) distance[i][j] = (goal[i] - corners[j]).LengthSquared();
    }
    std::array<int, 4> match{-1, -1, -1, -1};
    bool cornerTaken[4] = {false, false, false, false};
    for (int round = 0; round < 4; ++round) {
        int bestRow = -1, bestColumn = -1;
        for (int i = 0; i < 4; ++i) {
            if (match[static_cast<std::size_t>(i)] >= 0) continue;
            for (int j = 0; j < 4; ++j) {
                if (cornerTaken[j]) continue;
                if (bestRow < 0 || distance[i][j] < distance[bestRow][bestColumn]) {
                    bestRow = i;
                    bestColumn = j;
                }
            }
        }
        match[static_cast<std::size_t>(bestRow)] = bestColumn;
        cornerTaken[bestColumn] = true;
    }
    return match;
}

}  // namespace

boost::intrusive_ptr<geometry::MeshGeometry> LinkActor::GetDefaultGeometry() {
    static const boost::intrusive_ptr<geometry::MeshGeometry> mesh = [] {
        const Vec3d a(-0.5, 0.02, 1.0), b(0.5, 0.02, 1.0), c(-0.5, 0.02, -1.0), d(0.5, 0.02, -1.0);
        const std::vector<Tri3d> triangles = {Tri3d(a, b, c), Tri3d(c, b, d)};
        return boost::intrusive_ptr<geometry::MeshGeometry>(new geometry::MeshGeometry(triangles, kWeldTolerance));
    }();
    return mesh;
}

LinkActor::LinkActor(const px::GlobalID& globalId, int id, const std::string& name) : CEActor(globalId, id, name) {
    SetWalkableSurface(std::make_unique<WalkableSurface>());
    AddAttribute(std::make_unique<SurfaceAttr::MapResolution>());
    AddLocalBehaviourAttributes(false);
    AddAttribute(std::make_unique<WA::LocalMaxSpeedFlat>());
    AddAttribute(std::make_unique<LinkAttr::GeometryType>());
    AddAttribute(std::make_unique<LinkAttr::Width>());
    AddAttribute(std::make_unique<LinkAttr::Length>());
    AddPriorityAttributes();
    AddDirectionAttribute(px::DirectionBidirectional);
    GetBody()->AddAttribute(std::make_unique<CEActorAttr::GoalLineTransposed>(), kTransposedFlags);
    SetGeometry(GetDefaultGeometry().get(), true);
    SeedGoalVertices({Vec3d(0.5, 0.02, -1.0), Vec3d(-0.5, 0.02, -1.0), Vec3d(-0.5, 0.02, 1.0), Vec3d(0.5, 0.02, 1.0)});
}

LinkActor::~LinkActor() = default;

std::unique_ptr<SimObject> LinkActor::Clone() const {
    return std::make_unique<LinkActor>(px::GlobalID(), -1, std::string());
}

// ------------------------------------------------------------ attributes

void LinkActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    CEActor::HandleAttributeChange(attribute, oldValue);
    if (HasStateFlag(FlagUpdateGuard)) return;
    const int id = attribute.GetID();
    if (id == SceneObjectAttr::GeometryChangeCount::kAttributeID) {
        UpdateSizeFromGeometry();
        UpdateGoalPoints();
        return;
    }
    if (GetGoalMesh() == nullptr) return;
    if (const geometry::RectangleGeometry* rectangle = RectangleOf(GetBody())) {
        const double value = attribute.GetData().GetDouble();
        const bool width = id == LinkAttr::Width::kAttributeID;
        const bool length = id == LinkAttr::Length::kAttributeID;
        // A NaN counts as a change; the rectangle refuses it (and any size
        // not above 0) itself.
        if ((width && !(value == rectangle->GetWidth())) || (length && !(value == rectangle->GetLength()))) {
            const boost::intrusive_ptr<geometry::RectangleGeometry> clone(new geometry::RectangleGeometry(*rectangle));
            if (width) {
                clone->SetWidth(value);
            } else {
                clone->SetLength(value);
            }
            // A refused size leaves the rectangle, and the entered value in
            // the attribute, as they are.
            if (clone->GetWidth() != rectangle->GetWidth() || clone->GetLength() != rectangle->GetLength()) {
                SetGeometry(clone.get(), true);
            }
        }
    }
    if (id == LinkAttr::GeometryType::kAttributeID) {
        const GuardScope guard(*this);
        ConvertGeometryType(attribute.GetData().GetInt() == LinkActorEnums::RectangleGeometry);
    }
}

bool LinkActor::IsAttributeEnabled(const Attribute& attribute) const {
    if (!CEActor::IsAttributeEnabled(attribute)) return false;
    const int id = attribute.GetID();
    if (id == LinkAttr::Width::kAttributeID || id == LinkAttr::Length::kAttributeID) {
        return attribute.GetData().GetDouble() != 0.0;
    }
    return true;
}

void LinkActor::SetWidth(double width) {
    if (Attribute* attribute = GetAttribute(LinkAttr::Width::kAttributeID)) attribute->SetValue(width);
}

void LinkActor::SetLength(double length) {
    if (Attribute* attribute = GetAttribute(LinkAttr::Length::kAttributeID)) attribute->SetValue(length);
}

void LinkActor::UpdateSizeFromGeometry() {
    const geometry::RectangleGeometry* rectangle = RectangleOf(GetBody());
    if (rectangle == nullptr) return;
    const double width = rectangle->GetWidth();
    const double length = rectangle->GetLength();
    SetWidth(width);
    SetLength(length);
}

// ------------------------------------------------------------ geometry

void LinkActor::SetGeometry(const geometry::Geometry* geometry, bool checkTopology) {
    if (const geometry::RectangleGeometry* rectangle = geometry != nullptr ? geometry->AsRectangleGeometry() : nullptr) {
        SetWidth(rectangle->GetWidth());
        SetLength(rectangle->GetLength());
    }
    CEActor::SetGeometry(geometry, checkTopology);
}

void LinkActor::ResetGeometry(const geometry::Geometry* geometry) {
    if (const geometry::RectangleGeometry* rectangle = geometry != nullptr ? geometry->AsRectangleGeometry() : nullptr) {
        SetWidth(rectangle->GetWidth());
        SetLength(rectangle->GetLength());
    }
    CEActor::ResetGeometry(geometry);
}

geometry::Geometry* LinkActor::CloneGeometry() const {
    if (const geometry::RectangleGeometry* rectangle = RectangleOf(GetBody())) {
        return new geometry::MeshGeometry(rectangle->GetTriangles(), kWeldTolerance);
    }
    return CEActor::CloneGeometry();
}

bool LinkActor::IsRectangleShaped() const { return RectangleOf(GetBody()) != nullptr; }

void LinkActor::RecordBodyChange(const std::shared_ptr<Body>& previous) {
    CEActor::RecordBodyChange(previous);
    UpdateSizeFromGeometry();
    UpdateGoalPoints();
}

std::vector<Vec3d> LinkActor::GetGoalPoints() const {
    const std::vector<int> indices = GetValidGoalVertexIndices();
    if (indices.empty()) return {};
    const std::vector<Vec3d>& points = GetGoalMesh()->GetPoints();
    const std::size_t k = IsGoalLineTransposed() ? 1 : 0;
    std::vector<Vec3d> goal;
    for (std::size_t i = 0; i < 4; ++i) goal.push_back(points[static_cast<std::size_t>(indices[(k + i) % 4])]);
    return goal;
}

void LinkActor::ConvertGeometryType(bool rectangle) {
    const geometry::MeshGeometry* mesh = GetGoalMesh();
    if (mesh == nullptr || mesh->IsParametric() == rectangle) return;
    if (!rectangle) {
        const boost::intrusive_ptr<geometry::MeshGeometry> plain(
            new geometry::MeshGeometry(mesh->GetTriangles(), kWeldTolerance));
        SetGeometry(plain.get(), true);
        return;
    }
    const std::vector<Vec3d> goal = GetGoalPoints();
    if (goal.size() != 4) return;
    const boost::intrusive_ptr<geometry::RectangleGeometry> fitted(new geometry::RectangleGeometry(*mesh, GetUpVector()));
    if (fitted->GetPointCount() != 4 || !(fitted->GetWidth() > 0.0) || !(fitted->GetLength() > 0.0)) return;
    std::array<int, 4> match = MatchCorners(goal, fitted->GetPoints());
    // The width runs along the ball goal line; the corners are renumbered,
    // the match is not.
    fitted->SetAlternateVertexOrder(std::abs(match[1] - match[0]) == 1);
    const Vec3d& first = fitted->GetPoints()[static_cast<std::size_t>(match[0])];
    if ((first - goal[0]).LengthSquared() > (first - goal[3]).LengthSquared()) {
        match = {match[2], match[3], match[0], match[1]};
    }
    {
        // The new shape first, then its indices: nothing reads the old
        // indices against the rectangle in between.
        const GoalRefreshPause pause(*this);
        SetGeometry(fitted.get(), true);
        Body* body = GetBody();
        body->SetAttributeDataValue(CEActorAttr::GoalVertexIndices::kAttributeID,
                                    std::vector<int>(match.begin(), match.end()));
        body->SetAttributeDataValue(CEActorAttr::GoalLineTransposed::kAttributeID, false);
    }
    UpdateGoalPoints();
}
