// The walkable actor's obstacle map, its picture and agent placement.
#include "core/Logger.h"
#include "core/PathUtils.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "engine/ObstacleMap.h"
#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"
#include "math/FineRandomGenerator.h"
#include "model/ObjectDB.h"
#include "model/actors/BarrierActor.h"
#include "model/actors/WalkableActor.h"
#include "model/actors/WalkableSurface.h"
#include "model/scene/Body.h"

#include <filesystem>
#include <numbers>
#include <system_error>

namespace {

// The clearance every obstacle map keeps from blocked cells.
constexpr double kMapBuffer = 0.2;
// A virtual actor places agents at least this far inside its box.
constexpr float kVirtualInset = 0.2f;
constexpr int kPlacementAttempts = 200;

}  // namespace

std::unique_ptr<ObstacleMap> WalkableActor::CreateEmptyObstacleMap() const {
    if (GetBody() == nullptr || !surface_ || IsVirtual()) return nullptr;
    const double resolution = IsCompiled() ? surface_->GetResolution() : GetMapResolution();
    std::vector<const geometry::Geometry*> barriers;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!IsIgnoreBarriers() && db) {
        for (BarrierActor* barrier : db->GetTable<BarrierActor>()) {
            if (!IsCompiled() && !barrier->IsEnabled()) continue;
            const Body* body = barrier->GetBody();
            if (body != nullptr && body->GetGeometry() != nullptr) barriers.push_back(body->GetGeometry());
        }
    }
    auto map = std::make_unique<ObstacleMap>();
    if (map->Build(this, barriers, resolution, kMapBuffer)) return map;
    std::string line = Translator::Translate("ctxRouteNetworkIssue", "%1 will be ignored by agents.");
    FormatArg(line, GetName());
    GlobalLog << vq::Log::ERROR << line << std::endl;
    return nullptr;
}

std::unique_ptr<ObstacleMap> WalkableActor::CreateObstacleMap() const {
    std::unique_ptr<ObstacleMap> map = CreateEmptyObstacleMap();
    if (map) map->Finish();
    return map;
}

void WalkableActor::ResetObstacleMap() {
    if (surface_) surface_->SetObstacleMap(CreateEmptyObstacleMap());
}

void WalkableActor::CompleteObstacleMap() {
    if (GetBody() == nullptr) return;
    ObstacleMap* map = GetSurfaceData();
    if (map != nullptr && map->GetState() == SurfaceMap::Built) map->Finish();
}

ObstacleMap* WalkableActor::GetSurfaceData() { return surface_ ? surface_->GetObstacleMap() : nullptr; }

const ObstacleMap* WalkableActor::GetSurfaceData() const { return surface_ ? surface_->GetObstacleMap() : nullptr; }

int WalkableActor::GetObstaclePointCount() const {
    const ObstacleMap* map = GetSurfaceData();
    return map != nullptr ? static_cast<int>(map->GetOpenCorners().size()) : 0;
}

const CornerPoint* WalkableActor::GetObstaclePoint(int index) const {
    const ObstacleMap* map = GetSurfaceData();
    if (map == nullptr || index < 0 || index >= static_cast<int>(map->GetOpenCorners().size())) return nullptr;
    return &map->GetOpenCorners()[static_cast<std::size_t>(index)];
}

void WalkableActor::Dump(const std::string& folder, int number) const {
    NetworkActor::Dump(folder, number);
    const ObstacleMap* map = GetSurfaceData();
    if (map == nullptr) return;
    const std::string name = "DBG_" + ToString<int>(number) + "_" + MakeSafeFileName(GetName()) + "_obstacles.png";
    try {
        const std::string path = JoinPathName(folder, name.c_str());
        const std::string parent = GetParentDirectory(path);
        std::error_code error;
        if (!parent.empty() && !std::filesystem::is_directory(parent, error)) {
            error.clear();
            std::filesystem::create_directory(parent, error);
            if (error) return;
        }
        map->SaveImage(path, true);
    } catch (const std::exception&) {
        // A diagnostic picture that cannot be written is left out.
    }
}

bool WalkableActor::FindAgentPlacement(Vec3f& position, float& heading) const {
    const Body* body = GetBody();
    const std::shared_ptr<FineRandomGenerator>& random = GetRandomGenerator();
    if (body == nullptr || !random) return false;
    UpdateHandles();
    const Body::Boxf box = body->GetBoundingBoxf();
    if (!box.IsValid()) return false;
    if (IsVirtual()) {
        const double u1 = random->NextDouble();
        const double u2 = random->NextDouble();
        const float x0 = box.min.x + kVirtualInset;
        const float z0 = box.min.z + kVirtualInset;
        position = Vec3f(static_cast<float>(u1 * ((box.max.x - kVirtualInset) - x0) + x0),
                         (box.min.y + box.max.y) / 2.0f,
                         static_cast<float>(u2 * ((box.max.z - kVirtualInset) - z0) + z0));
    } else {
        const geometry::MeshGeometry* mesh = GetSurfaceMesh();
        if (!surface_ || surface_->GetObstacleMap() == nullptr || mesh == nullptr || mesh->GetFaceCount() == 0) {
            return false;
        }
        bool found = false;
        for (int attempt = 0; attempt < kPlacementAttempts && !found; ++attempt) {
            const Vec3f candidate = mesh->GetRandomPoint(*random);
            if (surface_->ContainsPoint(candidate)) {
                position = candidate;
                found = true;
            }
        }
        if (!found) return false;
    }
    heading = static_cast<float>(random->NextDouble() * 2.0 * std::numbers::pi);
    return true;
}
