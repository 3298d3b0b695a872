#pragma once

#include "math/Vec3d.h"

#include <cstdint>

namespace geometry {

// Scope of the geometry enumerations; every shape derives from it.
struct GeometryEnums {
    // Kinds of the parts of a shape: bit values that combine into kind masks.
    // Shapes produce and read only 1 to 256; the rest are the scene layer's.
    enum ComponentKind : std::int32_t {
        ComponentObject = 1,    // the whole shape, index -1
        ComponentVertex = 2,    // mesh point, control point, box corner, single point
        ComponentEdge = 4,      // mesh edge, line-strip segment, box edge
        ComponentCurve = 8,     // span of a Bezier curve between two control points
        ComponentFace = 16,     // mesh triangle
        ComponentPoint = 32,    // point of a planar drawing
        ComponentShape = 64,    // drawn shape of a planar drawing
        ComponentRegion = 128,  // walkable region built from a planar drawing
        ComponentBoxFace = 256, // one of the six faces of a box
        ComponentPlaybackAgent = 512,
        ComponentHandleObject = 1024,
        ComponentHandleProcess = 2048,
        // Two further handle kinds of the scene layer, without names.
        ComponentHandleKind4096 = 4096,
        ComponentHandleKind8192 = 8192,
    };
};

using ComponentKind = GeometryEnums::ComponentKind;

// One component of one shape of one project object. A shape answering about
// itself writes -1 into objectId and geometryIndex; its owner fills them in.
// The default value is the none id {-1, 0, -1, -1} that a missed pick answers.
struct ComponentID {
    std::int32_t objectId = -1;
    std::int32_t kind = 0;  // one kind value, not a mask; 0 = no component
    std::int32_t geometryIndex = -1;
    std::int32_t index = -1;  // -1 for the whole object

    constexpr ComponentID() = default;
    constexpr ComponentID(std::int32_t objectId_, std::int32_t kind_, std::int32_t geometryIndex_,
                          std::int32_t index_)
        : objectId(objectId_), kind(kind_), geometryIndex(geometryIndex_), index(index_) {}

    // The whole-object entry that edits and beam picks use: {-1, 1, -1, -1}.
    static constexpr ComponentID S_WholeObject() { return {-1, GeometryEnums::ComponentObject, -1, -1}; }

    constexpr bool IsNone() const { return objectId == -1 && kind == 0 && geometryIndex == -1 && index == -1; }

    // Whether the kind addresses a part of one geometry and so needs a
    // geometry index: false for 0, the whole object and the four handle
    // kinds, true for every other kind.
    static constexpr bool IsIndexedKind(std::int32_t kind) {
        return kind != 0 && kind != GeometryEnums::ComponentObject && kind != GeometryEnums::ComponentHandleObject &&
               kind != GeometryEnums::ComponentHandleProcess && kind != GeometryEnums::ComponentHandleKind4096 &&
               kind != GeometryEnums::ComponentHandleKind8192;
    }
    // An object id of 0 or more and a kind that is not 0; an indexed kind
    // also needs a geometry index of 0 or more.
    constexpr bool IsValid() const {
        if (objectId < 0 || kind == 0) return false;
        return !IsIndexedKind(kind) || geometryIndex >= 0;
    }

    constexpr bool operator==(const ComponentID&) const = default;
    // By objectId, then geometryIndex, then kind, then index.
    constexpr bool operator<(const ComponentID& o) const {
        if (objectId != o.objectId) return objectId < o.objectId;
        if (geometryIndex != o.geometryIndex) return geometryIndex < o.geometryIndex;
        if (kind != o.kind) return kind < o.kind;
        return index < o.index;
    }
};

// One hit of a pick ray. The handle fields serve the scene layer's handles; a
// shape writes -1, 0 and -1 there.
struct ComponentHit {
    ComponentID id;
    Vec3d hitPoint;
    double distance = 0.0;  // dot(hitPoint - ray origin, ray direction)
    Vec3d snapPoint;
    std::int32_t handleIndex = -1;
    std::int32_t handleFlags = 0;
    std::int64_t handleData = -1;
};

}  // namespace geometry
