#pragma once

#include "math/BoundingVolumes.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"

// Widens a box outward to whole multiples of the cell size, plus margin
// cells, so grids laid on different boxes line up with the world origin.
BoundingBoxImpl<Vec3d> SnapBoxToGrid(const BoundingBoxImpl<Vec3d>& box, double cell, int margin);
BoundingBoxImpl<Vec3f> SnapBoxToGridF(const BoundingBoxImpl<Vec3f>& box, float cell, int margin);
