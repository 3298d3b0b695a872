#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace geometry {
class MeshGeometry;
}

// The shapes new floors, barriers, visual-only actors and avatar actors
// start with. Each mesh is built once per process, on first use (concurrent
// first calls build it once), and shared by reference count by every holder
// until an edit gives that holder its own copy. Holders must not edit them
// in place.

// The 10 m x 10 m rectangle of new floors from the rectangle generator:
// x and z from -5 to 5 at height 0, facing up.
boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultFloorGeometry();

// A 1 x 1 x 1 block from the block generator: x and z from -0.5 to 0.5,
// y from 0.02 to 1.02.
boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultBarrierGeometry();

// A closed box of twelve triangles: x and z from -0.5 to 0.5, y from 0.02
// to 1.02.
boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultVisOnlyGeometry();

// A coarse standing person, 15 points and 26 triangles, closed, facing +z:
// x from -0.2375 to 0.2375 (the shoulders), y from 0 to 1.774425, z from
// -0.1833 to 0.25 (the face, at head height); it stands on three floor
// points. Also the generic person shape of agents and frames.
boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultAvatarGeometry();

// An inclined walkway of six triangles along z: a landing at y 0.02 from
// z -outer to -inner, a slope up to y top at z inner, and a landing at y top
// from z inner to outer; x from -halfWidth to halfWidth. The default ramp and
// escalator are two of these.
boost::intrusive_ptr<geometry::MeshGeometry> MakeInclinedWalkway(double halfWidth, double inner, double outer,
                                                                 double top);
