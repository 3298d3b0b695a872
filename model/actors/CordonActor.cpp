#include "model/actors/CordonActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "engine/agents/Agent.h"
#include "engine/crowd/Crowd.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"
#include "model/attrs/CordonActorAttr.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/issues/SimObjectIssue.h"
#include "model/scene/Body.h"
#include "query/Cordon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr std::uint32_t kEmptyAllowed = 0x40;
constexpr std::uint32_t kDrawFlag = 0x30;
constexpr double kWeldTolerance = 1e-6;
constexpr double kTolerance = 1e-6;

bool NearZero(double value) { return std::fabs(value) <= kTolerance; }

boost::intrusive_ptr<geometry::MeshGeometry> MakeCordonRectangle() {
    const std::vector<Tri3d> triangles = {
        Tri3d(Vec3d(-2, 1.75, 0), Vec3d(-2, -0.25, 0), Vec3d(2, -0.25, 0)),
        Tri3d(Vec3d(-2, 1.75, 0), Vec3d(2, -0.25, 0), Vec3d(2, 1.75, 0))};
    return new geometry::MeshGeometry(triangles, kWeldTolerance);
}

const geometry::MeshGeometry* MeshOf(const Body* body) {
    if (body == nullptr) return nullptr;
    const geometry::Geometry* geometry = body->GetGeometryAtIndex(0);
    return geometry != nullptr ? geometry->AsMeshGeometry() : nullptr;
}

// Distance from c to the infinite line through p0 with unit direction e.
double DistanceToLine(const Vec3d& c, const Vec3d& p0, const Vec3d& e) { return (c - p0).Cross(e).Length(); }

}  // namespace

boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultCordonGeometry() {
    static const boost::intrusive_ptr<geometry::MeshGeometry> mesh = MakeCordonRectangle();
    return mesh;
}

CordonActor::CordonActor(const px::GlobalID& globalId, int id, const std::string& name) : Actor(globalId, id, name) {
    AddAttribute(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(true)));
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), kEmptyAllowed);
    AddAttribute(std::make_unique<CordonActorAttr::DirectionType>());
    AddAttribute(std::make_unique<CordonActorAttr::InvertDirection>());
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawCordonDirection>(), kDrawFlag);
    SetGeometry(GetDefaultCordonGeometry().get(), false);
    UpdateDirectionData();
}

CordonActor::~CordonActor() = default;

std::unique_ptr<SimObject> CordonActor::Clone() const {
    return std::make_unique<CordonActor>(px::GlobalID(), -1, std::string());
}

int CordonActor::GetDirectionType() const {
    return GetAttributeData(CordonActorAttr::DirectionType::kAttributeID).GetInt();
}

void CordonActor::SetDirectionType(int type) {
    if (Attribute* attribute = GetAttribute(CordonActorAttr::DirectionType::kAttributeID)) {
        attribute->SetData(EnumAttributeData<CordonDirectionType>(type));
    }
}

bool CordonActor::IsDirectionInverted() const {
    return GetAttributeData(CordonActorAttr::InvertDirection::kAttributeID).GetBool();
}

void CordonActor::SetDirectionInverted(bool inverted) {
    if (GetDirectionType() != Unidirectional) return;
    if (Attribute* attribute = GetAttribute(CordonActorAttr::InvertDirection::kAttributeID)) {
        attribute->SetData(BoolAttributeData(inverted));
    }
}

bool CordonActor::Validate(IssueSet& issues) {
    const bool valid = Actor::Validate(issues);
    if (GetDirectionType() == Unidirectional && patchCount_ != 1) {
        issues.PushSubject(this);
        issues.AddIssue(SimObjectIssue::MakeCordonWithoutBoundary());
        issues.PopContext();
        return false;
    }
    return valid;
}

bool CordonActor::ReadXml(const xml::Group* group) {
    const bool read = Actor::ReadXml(group);
    if (read) UpdateDirectionData();
    return read;
}

void CordonActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    Actor::HandleAttributeChange(attribute, oldValue);
    const int id = attribute.GetID();
    if (id == SceneObjectAttr::GeometryChangeCount::kAttributeID || id == CordonActorAttr::DirectionType::kAttributeID) {
        UpdateDirectionData();
    }
}

void CordonActor::ClearDirectionData() {
    direction_ = Vec3d();
    patchCount_ = 0;
    frontFaces_.clear();
    backFaces_.clear();
    boundaryEdges_.clear();
    boundaryNormals_.clear();
    foldEdges_.clear();
}

Vec3d CordonActor::ComputeCordonDirection(const geometry::MeshGeometry& mesh) {
    Vec3d c, a0, a1, a2;
    mesh.ComputePrincipalAxes3d(&c, &a0, &a1, &a2);
    // The axis the faces face most, weighted by twice their area.
    const std::vector<Vec3d>& normals = mesh.GetFaceNormals();
    double s0 = 0.0, s1 = 0.0, s2 = 0.0;
    for (int f = 0; f < mesh.GetFaceCount(); ++f) {
        const std::array<Vec3d, 3> corners = mesh.GetCornersForFace(f);
        const double w = (corners[1] - corners[0]).Cross(corners[2] - corners[0]).Length();
        const Vec3d& n = normals[static_cast<std::size_t>(f)];
        s0 += std::fabs(n.Dot(a0)) * w;
        s1 += std::fabs(n.Dot(a1)) * w;
        s2 += std::fabs(n.Dot(a2)) * w;
    }
    Vec3d axis = s0 > s1 && s0 > s2 ? a0 : s1 > s2 ? a1 : a2;
    if (NearZero(axis.LengthSquared())) return axis;
    // The sense follows the winding of the first edge that shows one.
    const std::vector<Vec3d>& points = mesh.GetPoints();
    for (const geometry::MeshEdge& edge : mesh.GetEdges()) {
        const Vec3d& p0 = points[static_cast<std::size_t>(edge.vertex0)];
        const Vec3d& p1 = points[static_cast<std::size_t>(edge.vertex1)];
        const double length = (p1 - p0).Length();
        if (NearZero(length)) continue;
        const Vec3d e = (p1 - p0) / length;
        if (NearZero(DistanceToLine(c, p0, e))) continue;
        if (NearZero(e.Cross(axis).Length())) continue;
        const Vec3d a = (c - p0).GetNormalized();
        if (a.Cross(e).Dot(axis) < 0.0) axis = -axis;
        break;
    }
    return axis;
}

void CordonActor::UpdateDirectionData() {
    if (GetBody() == nullptr) return;
    ClearDirectionData();
    if (GetDirectionType() != Unidirectional) return;
    const geometry::MeshGeometry* mesh = MeshOf(GetBody());
    if (mesh == nullptr) return;
    const Vec3d direction = ComputeCordonDirection(*mesh);
    if (NearZero(direction.Length())) return;
    direction_ = direction;

    std::vector<int> faces(static_cast<std::size_t>(mesh->GetFaceCount()));
    for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = static_cast<int>(i);
    std::vector<int> opposite;
    const auto patches = mesh->GetDirectionalPatches(direction_, faces, &boundaryEdges_, &opposite, &foldEdges_);
    patchCount_ = static_cast<int>(patches.size());

    const std::vector<Vec3d>& normals = mesh->GetFaceNormals();
    for (const auto& patch : patches) {
        for (const int face : patch) {
            if (normals[static_cast<std::size_t>(face)].Dot(direction_) > kTolerance) {
                frontFaces_.push_back(face);
            } else {
                backFaces_.push_back(face);
            }
        }
    }

    const std::vector<Vec3d>& points = mesh->GetPoints();
    for (std::size_t i = 0; i < boundaryEdges_.size(); ++i) {
        const geometry::MeshEdge& edge = mesh->GetEdge(boundaryEdges_[i]);
        const Vec3d& p0 = points[static_cast<std::size_t>(edge.vertex0)];
        const Vec3d& p1 = points[static_cast<std::size_t>(edge.vertex1)];
        const Vec3d& p2 = points[static_cast<std::size_t>(opposite[i])];
        const Vec3d u = (p1 - p0).GetNormalized();
        const Vec3d t = (p2 - p0).GetNormalized();
        Vec3d m = u.Cross(t).GetNormalized();
        if (NearZero(m.LengthSquared())) m = direction_;
        boundaryNormals_.push_back(m.Dot(direction_) > 0.0 ? m : -m);
    }
}

std::shared_ptr<Cordon> CordonActor::BuildCordon() {
    auto cordon = std::make_shared<Cordon>();
    IssueSet scratch;
    if (!Validate(scratch)) return cordon;
    const geometry::MeshGeometry* mesh = MeshOf(GetBody());
    if (mesh == nullptr) return cordon;
    if (GetDirectionType() != Bidirectional) {
        std::vector<Vec3f> points;
        mesh->AppendTrianglePointsF(points);
        if (IsDirectionInverted()) {
            cordon->BuildDirected(points, backFaces_, frontFaces_);
        } else {
            cordon->BuildDirected(points, frontFaces_, backFaces_);
        }
    } else {
        cordon->BuildFromMesh(mesh);
    }
    return cordon;
}

bool CordonActor::CompileForSimulation(const Settings* settings) {
    if (IsCompiled()) return true;
    if (!Actor::CompileForSimulation(settings)) return false;
    cordon_ = BuildCordon();
    previous_.clear();
    crossings_ = 0;
    UpdateHandles();
    countingBox_ = BoundingBoxImpl<Vec3f>();
    if (const Body* body = GetBody()) {
        const BoundingBoxImpl<Vec3f> box = body->GetBoundingBoxf();
        if (box.IsValid()) {
            countingBox_.min = Vec3f(box.min.x - 1.0f, box.min.y - 1.0f, box.min.z - 1.0f);
            countingBox_.max = Vec3f(box.max.x + 1.0f, box.max.y + 1.0f, box.max.z + 1.0f);
        }
    }
    return true;
}

bool CordonActor::DeleteCompile() {
    if (!IsCompiled()) return true;
    if (!Actor::DeleteCompile()) return false;
    cordon_.reset();
    previous_.clear();
    current_.clear();
    crossings_ = 0;
    countingBox_ = BoundingBoxImpl<Vec3f>();
    return true;
}

void CordonActor::CountCrossings(const Crowd& crowd) {
    candidates_.clear();
    crowd.GetAgentsInBox(countingBox_, candidates_);
    CountCrossings(candidates_);
}

void CordonActor::CountCrossings(const std::vector<Agent*>& candidates) {
    crossings_ = 0;
    current_.clear();
    for (const Agent* agent : candidates) {
        if (agent != nullptr) current_.emplace_back(agent->GetID(), agent->GetPositionVec3d());
    }
    const auto byId = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::sort(current_.begin(), current_.end(), byId);
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }),
                   current_.end());
    if (!previous_.empty() && cordon_) {
        // A one-way cordon always tests last frame's position to this one's;
        // a two-way one walks the smaller list (the new one on a tie) and
        // steps from the position found there to the other.
        const bool fromPrevious = cordon_->IsDirectional() || previous_.size() < current_.size();
        auto before = previous_.begin();
        for (const auto& [id, position] : current_) {
            while (before != previous_.end() && before->first < id) ++before;
            if (before == previous_.end()) break;
            if (before->first != id) continue;
            const bool crossed = fromPrevious ? cordon_->IsCrossed(before->second, position)
                                              : cordon_->IsCrossed(position, before->second);
            if (crossed) ++crossings_;
        }
    }
    previous_.swap(current_);
}
