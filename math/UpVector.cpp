#include "math/UpVector.h"

const Vec3d& GetUpVector() {
    static const Vec3d up(0.0, 1.0, 0.0);
    return up;
}
