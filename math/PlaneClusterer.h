#pragma once

#include "math/BoundingVolumes.h"
#include "math/RTree.h"
#include "math/Vec3d.h"

class Plane3d;

// Numbers planes so that nearly coincident planes share one cluster number.
// A plane's key is (offset, polar angle, azimuth) of its unit normal; each
// cluster is the tolerance box around the key of the plane that created it.
class PlaneClusterer {
public:
    PlaneClusterer(double distanceTolerance, double angleTolerance);

    // The cluster the plane belongs to; a new one (numbered 0, 1, 2 ... in
    // order of creation) when none fits. A plane whose key is not finite
    // (a NaN normal, say) always gets a new number of its own.
    int FindCluster(const Plane3d& plane);

    // (offset, polar, azimuth): offset = -d, polar from +Z, azimuth about Z.
    static Vec3d GetKey(const Plane3d& plane);
    // The key box: the key -/+ half of each tolerance.
    static BoundingBoxImpl<Vec3d> GetBox(double distanceTolerance, double angleTolerance, const Plane3d& plane);
    // First cluster whose box overlaps, or -1.
    int FindInBox(const Vec3d& min, const Vec3d& max) const;
    // Stores the box under the next cluster number and answers it.
    int AddCluster(const Vec3d& min, const Vec3d& max);

    double GetDistanceTolerance() const { return distanceTolerance_; }
    double GetAngleTolerance() const { return angleTolerance_; }
    int GetCount() const { return count_; }

private:
    double distanceTolerance_;
    double angleTolerance_;
    vq::RTree<int, double, 3, double, 8, 4> tree_;
    int count_ = 0;
};
