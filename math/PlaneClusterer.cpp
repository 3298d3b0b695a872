#include "math/PlaneClusterer.h"

#include "math/Plane3d.h"

#include <cmath>

PlaneClusterer::PlaneClusterer(double distanceTolerance, double angleTolerance)
    : distanceTolerance_(distanceTolerance), angleTolerance_(angleTolerance) {}

Vec3d PlaneClusterer::GetKey(const Plane3d& plane) {
    const Vec3d& n = plane.normal;
    return {-plane.d, std::atan2(std::sqrt(n.x * n.x + n.y * n.y), n.z), std::atan2(n.y, n.x)};
}

BoundingBoxImpl<Vec3d> PlaneClusterer::GetBox(double distanceTolerance, double angleTolerance,
                                              const Plane3d& plane) {
    const Vec3d key = GetKey(plane);
    const Vec3d half(distanceTolerance / 2.0, angleTolerance / 2.0, angleTolerance / 2.0);
    return {key - half, key + half};
}

int PlaneClusterer::FindInBox(const Vec3d& min, const Vec3d& max) const {
    const double lo[3] = {min.x, min.y, min.z};
    const double hi[3] = {max.x, max.y, max.z};
    int found = -1;
    tree_.Search(lo, hi, [&found](int cluster) {
        found = cluster;
        return false;
    });
    return found;
}

int PlaneClusterer::AddCluster(const Vec3d& min, const Vec3d& max) {
    const double lo[3] = {min.x, min.y, min.z};
    const double hi[3] = {max.x, max.y, max.z};
    const int number = count_;
    tree_.Insert(lo, hi, number);
    ++count_;
    return number;
}

int PlaneClusterer::FindCluster(const Plane3d& plane) {
    const BoundingBoxImpl<Vec3d> box = GetBox(distanceTolerance_, angleTolerance_, plane);
    // A box with NaN or infinite bounds would overlap every search and pull
    // all later planes into one cluster: such a plane gets a number of its
    // own and stays out of the tree.
    const bool finite = std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.min.z) &&
                        std::isfinite(box.max.x) && std::isfinite(box.max.y) && std::isfinite(box.max.z);
    if (!finite) return count_++;
    const int found = FindInBox(box.min, box.max);
    if (found >= 0) return found;
    return AddCluster(box.min, box.max);
}
