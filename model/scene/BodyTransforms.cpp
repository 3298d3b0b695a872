#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"
#include "model/scene/Body.h"

#include <cmath>
#include <memory>

using geometry::ComponentID;
using geometry::Transformable;

namespace {

constexpr int kHandleKinds = 0x3c00;

}  // namespace

bool Body::EditEntry(std::size_t index, const std::function<bool(Transformable&)>& edit) {
    const geometry::Geometry* old = geometries_[index].get();
    if (old == nullptr || old->AsTransformableGeometry() == nullptr) return false;
    // Adopted at once so the clone is destroyed when the edit refuses.
    geometry::GeometryHandle clone(old->Clone());
    geometry::TransformableGeometry* target = clone->AsTransformableGeometry();
    if (target == nullptr || !edit(*target)) return false;
    geometries_[index] = std::move(clone);
    return true;
}

void Body::EditAll(const std::function<void(Transformable&)>& edit) {
    for (std::size_t i = 0; i < geometries_.size(); ++i) {
        EditEntry(i, [&edit](Transformable& t) {
            edit(t);
            return true;
        });
    }
}

bool Body::AnyGroup(const ComponentList& ids,
                    const std::function<bool(const Transformable&, const ComponentList&)>& test) const {
    bool any = false;
    for (const auto& [index, list] : GroupByGeometry(ids, true)) {
        if (test(*geometries_[index]->AsTransformableGeometry(), list)) any = true;
    }
    return any;
}

void Body::Translate(const Vec3d& delta) {
    EditAll([&](Transformable& t) { t.Translate(delta); });
}

void Body::TranslateComponents(const ComponentList& ids, const Vec3d& delta) {
    for (const auto& [index, list] : GroupByGeometry(ids, true)) {
        EditEntry(index, [&, &list = list](Transformable& t) {
            t.TranslateComponents(list, delta);
            return true;
        });
    }
}

void Body::ScaleAbout(const Vec3d& centre, double factor) {
    EditAll([&](Transformable& t) { t.ScaleAbout(centre, factor); });
}

void Body::ScaleComponentsAbout(const ComponentList& ids, const Vec3d& centre, double factor) {
    for (const auto& [index, list] : GroupByGeometry(ids, true)) {
        EditEntry(index, [&, &list = list](Transformable& t) {
            t.ScaleComponentsAbout(list, centre, factor);
            return true;
        });
    }
}

void Body::ScaleAlong(const Axis3d& axis, double factor) {
    EditAll([&](Transformable& t) { t.ScaleAlong(axis, factor); });
}

void Body::ScaleComponentsAlong(const ComponentList& ids, const Axis3d& axis, double factor) {
    for (const auto& [index, list] : GroupByGeometry(ids, true)) {
        EditEntry(index, [&, &list = list](Transformable& t) {
            t.ScaleComponentsAlong(list, axis, factor);
            return true;
        });
    }
}

void Body::TransformAbout(const Vec3d& centre, const Matrix4d& matrix) {
    EditAll([&](Transformable& t) { t.TransformAbout(centre, matrix); });
}

void Body::TransformComponentsAbout(const ComponentList& ids, const Vec3d& centre, const Matrix4d& matrix) {
    for (const auto& [index, list] : GroupByGeometry(ids, true)) {
        EditEntry(index, [&, &list = list](Transformable& t) {
            t.TransformComponentsAbout(list, centre, matrix);
            return true;
        });
    }
}

void Body::MirrorAcross(const Plane3d& plane) {
    EditAll([&](Transformable& t) { t.MirrorAcross(plane); });
}

void Body::MirrorComponentsAcross(const ComponentList& ids, const Plane3d& plane) {
    for (const auto& [index, list] : GroupByGeometry(ids, true)) {
        EditEntry(index, [&, &list = list](Transformable& t) {
            t.MirrorComponentsAcross(list, plane);
            return true;
        });
    }
}

bool Body::FlattenPosition(const Vec3d& direction, double value) {
    const double length = direction.Length();
    // A zero or non-finite direction has no plane to flatten onto.
    if (!std::isfinite(length) || length == 0.0) return false;
    const Vec3d c = GetCentroid().first;
    const Vec3d n = direction / length;
    const Vec3d offset = n * (value - n.Dot(c));
    bool moved = false;
    for (std::size_t i = 0; i < geometries_.size(); ++i) {
        if (EditEntry(i, [&offset](Transformable& t) {
                t.Translate(offset);
                return true;
            })) {
            moved = true;
        }
    }
    return moved;
}

bool Body::FlattenComponentsPosition(const ComponentList& ids, const Vec3d& direction, double value) {
    bool any = false;
    for (const auto& [index, list] : GroupByGeometry(ids, true)) {
        if (EditEntry(index, [&, &list = list](Transformable& t) {
                return t.FlattenComponentsPosition(list, direction, value);
            })) {
            any = true;
        }
    }
    return any;
}

bool Body::CanDeleteComponents(const ComponentList& ids) const {
    return AnyGroup(ids, [](const Transformable& t, const ComponentList& list) { return t.CanDeleteComponents(list); });
}

bool Body::CanSplitComponents(const ComponentList& ids) const {
    return AnyGroup(ids, [](const Transformable& t, const ComponentList& list) { return t.CanSplitComponents(list); });
}

bool Body::CanGrowComponents(const ComponentList& ids) const {
    return AnyGroup(ids, [](const Transformable& t, const ComponentList& list) { return t.CanGrowComponents(list); });
}

bool Body::DeletesWholeObject(const ComponentList& ids) const {
    for (const auto& [index, list] : GroupByGeometry(ids, true)) {
        if (geometries_[index]->AsTransformableGeometry()->DeletesWholeObject(list)) return true;
    }
    return false;
}

void Body::DeleteComponents(const ComponentList& ids) {
    for (const auto& [index, list] : GroupByGeometry(ids, true)) {
        EditEntry(index, [&list = list](Transformable& t) {
            t.DeleteComponents(list);
            return true;
        });
    }
}

Body::ComponentList Body::SplitComponents(const ComponentList& ids) {
    ComponentList result;
    for (const auto& [index, list] : GroupByGeometry(ids, true)) {
        EditEntry(index, [&, &list = list](Transformable& t) {
            const ComponentList made = t.SplitComponents(list);
            result.insert(result.end(), made.begin(), made.end());
            return true;
        });
    }
    return result;
}

Body::ComponentList Body::GrowComponents(const ComponentList& ids, const Vec3d& offset) {
    ComponentList result;
    for (const auto& [index, list] : GroupByGeometry(ids, true)) {
        EditEntry(index, [&, &list = list](Transformable& t) {
            const ComponentList made = t.GrowComponents(list, offset);
            result.insert(result.end(), made.begin(), made.end());
            return true;
        });
    }
    return result;
}

bool Body::CanCut() const {
    for (const auto& geometry : geometries_) {
        if (!geometry) continue;
        const geometry::TransformableGeometry* t = geometry->AsTransformableGeometry();
        if (t != nullptr && t->CanCut()) return true;
    }
    return false;
}

bool Body::CanCutComponents(const ComponentList& ids) const {
    return AnyGroup(ids, [](const Transformable& t, const ComponentList& list) { return t.CanCutComponents(list); });
}

void Body::Cut(const Plane3d& plane) {
    EditAll([&](Transformable& t) { t.Cut(plane); });
}

void Body::CutComponents(const ComponentList& ids, ComponentList& result, const Plane3d& plane) {
    for (const auto& [index, list] : GroupByGeometry(ids, true)) {
        EditEntry(index, [&, &list = list](Transformable& t) {
            t.CutComponents(list, result, plane);
            return true;
        });
    }
}

bool Body::CanSetEdgeLengths(const ComponentList& ids) const {
    return AnyGroup(ids, [](const Transformable& t, const ComponentList& list) { return t.CanSetEdgeLengths(list); });
}

bool Body::SetEdgeLengths(const ComponentList& ids, double length) {
    bool any = false;
    for (const auto& [index, list] : GroupByGeometry(ids, true)) {
        if (EditEntry(index, [&, &list = list](Transformable& t) { return t.SetEdgeLengths(list, length); })) {
            any = true;
        }
    }
    return any;
}

bool Body::CanMoveComponents(const ComponentList& ids) const {
    for (const ComponentID& id : ids) {
        if ((id.kind & kHandleKinds) != 0) {
            const HandlePtr& handle = GetHandle(id);
            if (handle && handle->movable) return true;
        } else if (id.kind != geometry::GeometryEnums::ComponentRegion) {
            return true;
        }
    }
    return false;
}
