#include "math/UpVector.h"

#include <gtest/gtest.h>

namespace {

TEST(UpVector, IsOneSharedUnitVectorAlongY) {
    const Vec3d& up = GetUpVector();
    EXPECT_EQ(Vec3d(0, 1, 0), up);
    EXPECT_EQ(&up, &GetUpVector());
    EXPECT_EQ(2.5, Vec3d(7, 2.5, -3).Dot(up));  // a point's height
}

}  // namespace
