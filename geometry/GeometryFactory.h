#pragma once

namespace xml {
class Group;
}

namespace geometry {

class Geometry;

// Makes the shape whose class the group's "GeometryType" names (blanks
// around it ignored, case-sensitive) and lets it read the group. Null for a
// null group, an empty, unknown or abstract type name, or a read that fails
// (the shape is destroyed); never logs. An exception thrown by the shape's
// reader reaches the caller and no shape is returned. The new shape has
// count 0: the caller adopts it.
Geometry* CreateGeometryFromXml(const xml::Group* group);

}  // namespace geometry
