#pragma once

#include "math/Vec3d.h"

// The vertical axis of the scene, (0, 1, 0): a point's height is its dot
// product with it. One shared vector, made on the first call.
const Vec3d& GetUpVector();
