#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"
#include "model/scene/Body.h"
#include "model/scene/SceneObject.h"

using geometry::ComponentID;

namespace {

constexpr int kHandleKinds = 0x3c00;

}  // namespace

// ------------------------------------------------------------ component lists

bool SceneObject::NamesWholeObject(const ComponentList& ids) const {
    for (const ComponentID& id : ids) {
        if (id.objectId == GetID() && id.kind == geometry::GeometryEnums::ComponentObject) return true;
    }
    return false;
}

SceneObject::ComponentList SceneObject::GetOwnComponents(const ComponentList& ids) const {
    ComponentList own;
    for (const ComponentID& id : ids) {
        if (id.objectId == GetID() && id.index >= 0) own.push_back(id);
    }
    return own;
}

SceneObject::ComponentList SceneObject::ResolveEditComponents(const ComponentList& ids) const {
    ComponentList own = GetOwnComponents(ids);
    if (GetHandleKinds() == 0) return own;
    ComponentList result;
    ComponentList handles;
    for (const ComponentID& id : own) {
        if ((id.kind & kHandleKinds) != 0) {
            handles.push_back(id);
        } else {
            result.push_back(id);
        }
    }
    if (!handles.empty()) {
        const ComponentList resolved = GetOwnHandleComponents(handles);
        result.insert(result.end(), resolved.begin(), resolved.end());
    }
    return result;
}

// ------------------------------------------------------------ moving edits

void SceneObject::RunMoveEdit(const ComponentList& ids, const std::function<void()>& whole,
                              const std::function<void(Body&, const ComponentList&)>& edit) {
    if (NamesWholeObject(ids)) {
        whole();
        return;
    }
    if (!body_) return;
    const ComponentList list = ResolveEditComponents(ids);
    if (list.empty()) return;
    ApplyBodyEdit([this, &list, &edit] {
        UpdateHandles();
        edit(*body_, list);
        IncrementGeometryChangeCount();
        return true;
    });
}

void SceneObject::Translate(const Vec3d& delta) {
    if (!body_) return;
    ApplyBodyEdit([this, &delta] {
        UpdateHandles();
        body_->Translate(delta);
        IncrementGeometryChangeCount();
        return true;
    });
}

void SceneObject::TranslateComponents(const ComponentList& ids, const Vec3d& delta) {
    RunMoveEdit(
        ids, [this, &delta] { Translate(delta); },
        [&delta](Body& body, const ComponentList& list) { body.TranslateComponents(list, delta); });
}

void SceneObject::ScaleAbout(const Vec3d& centre, double factor) {
    if (!body_) return;
    ApplyBodyEdit([this, &centre, factor] {
        UpdateHandles();
        body_->ScaleAbout(centre, factor);
        IncrementGeometryChangeCount();
        return true;
    });
}

void SceneObject::ScaleComponentsAbout(const ComponentList& ids, const Vec3d& centre, double factor) {
    RunMoveEdit(
        ids, [this, &centre, factor] { ScaleAbout(centre, factor); },
        [&centre, factor](Body& body, const ComponentList& list) { body.ScaleComponentsAbout(list, centre, factor); });
}

void SceneObject::ScaleAlong(const Axis3d& axis, double factor) {
    if (!body_) return;
    ApplyBodyEdit([this, &axis, factor] {
        UpdateHandles();
        body_->ScaleAlong(axis, factor);
        IncrementGeometryChangeCount();
        return true;
    });
}

void SceneObject::ScaleComponentsAlong(const ComponentList& ids, const Axis3d& axis, double factor) {
    RunMoveEdit(
        ids, [this, &axis, factor] { ScaleAlong(axis, factor); },
        [&axis, factor](Body& body, const ComponentList& list) { body.ScaleComponentsAlong(list, axis, factor); });
}

void SceneObject::TransformAbout(const Vec3d& centre, const Matrix4d& matrix) {
    if (!body_) return;
    ApplyBodyEdit([this, &centre, &matrix] {
        UpdateHandles();
        body_->TransformAbout(centre, matrix);
        IncrementGeometryChangeCount();
        return true;
    });
}

void SceneObject::TransformComponentsAbout(const ComponentList& ids, const Vec3d& centre, const Matrix4d& matrix) {
    RunMoveEdit(
        ids, [this, &centre, &matrix] { TransformAbout(centre, matrix); },
        [&centre, &matrix](Body& body, const ComponentList& list) {
            body.TransformComponentsAbout(list, centre, matrix);
        });
}

void SceneObject::MirrorAcross(const Plane3d& plane) {
    if (!body_) return;
    ApplyBodyEdit([this, &plane] {
        UpdateHandles();
        body_->MirrorAcross(plane);
        IncrementGeometryChangeCount();
        return true;
    });
}

void SceneObject::MirrorComponentsAcross(const ComponentList& ids, const Plane3d& plane) {
    RunMoveEdit(
        ids, [this, &plane] { MirrorAcross(plane); },
        [&plane](Body& body, const ComponentList& list) { body.MirrorComponentsAcross(list, plane); });
}

bool SceneObject::FlattenPosition(const Vec3d& direction, double value) {
    if (!body_) return false;
    return ApplyBodyEdit([this, &direction, value] {
        UpdateHandles();
        if (!body_->FlattenPosition(direction, value)) return false;
        IncrementGeometryChangeCount();
        return true;
    });
}

bool SceneObject::FlattenComponentsPosition(const ComponentList& ids, const Vec3d& direction, double value) {
    if (NamesWholeObject(ids)) return FlattenPosition(direction, value);
    if (!body_) return false;
    const ComponentList list = ResolveEditComponents(ids);
    if (list.empty()) return false;
    return ApplyBodyEdit([this, &list, &direction, value] {
        UpdateHandles();
        if (!body_->FlattenComponentsPosition(list, direction, value)) return false;
        IncrementGeometryChangeCount();
        return true;
    });
}

// ------------------------------------------------------------ structure edits

void SceneObject::DeleteComponents(const ComponentList& ids) {
    if (!body_) return;
    const ComponentList list = GetOwnComponents(ids);
    if (list.empty()) return;
    ApplyBodyEdit([this, &list] {
        body_->DeleteComponents(list);
        OnTopologyChanged();
        IncrementGeometryChangeCount();
        return true;
    });
}

SceneObject::ComponentList SceneObject::SplitComponents(const ComponentList& ids) {
    ComponentList result;
    // The edit runs for any non-empty request, even one naming nothing of
    // this object.
    if (!body_ || ids.empty()) return result;
    const ComponentList list = GetOwnComponents(ids);
    ApplyBodyEdit([this, &list, &result] {
        result = body_->SplitComponents(list);
        OnTopologyChanged();
        IncrementGeometryChangeCount();
        return true;
    });
    return result;
}

SceneObject::ComponentList SceneObject::GrowComponents(const ComponentList& ids, const Vec3d& offset) {
    ComponentList result;
    if (!body_) return result;
    const ComponentList list = GetOwnComponents(ids);
    if (list.empty()) return result;
    ApplyBodyEdit([this, &list, &offset, &result] {
        result = body_->GrowComponents(list, offset);
        OnTopologyChanged();
        IncrementGeometryChangeCount();
        return true;
    });
    return result;
}

void SceneObject::Cut(const Plane3d& plane) {
    if (!body_) return;
    ApplyBodyEdit([this, &plane] {
        body_->Cut(plane);
        OnTopologyChanged();
        IncrementGeometryChangeCount();
        return true;
    });
}

void SceneObject::CutComponents(const ComponentList& ids, ComponentList& result, const Plane3d& plane) {
    if (!body_ || ids.empty()) return;
    ApplyBodyEdit([this, &ids, &result, &plane] {
        body_->CutComponents(ids, result, plane);
        OnTopologyChanged();
        IncrementGeometryChangeCount();
        return true;
    });
}

bool SceneObject::SetEdgeLengths(const ComponentList& ids, double length) {
    if (!body_) return false;
    const ComponentList list = GetOwnComponents(ids);
    if (list.empty()) return false;
    return ApplyBodyEdit([this, &list, length] {
        if (!body_->SetEdgeLengths(list, length)) return false;
        IncrementGeometryChangeCount();
        return true;
    });
}

// ------------------------------------------------------------ queries

bool SceneObject::CanDeleteComponents(const ComponentList& ids) const {
    return body_ && IsEditable() && body_->CanDeleteComponents(GetOwnComponents(ids));
}

bool SceneObject::CanSplitComponents(const ComponentList& ids) const {
    return body_ && IsEditable() && body_->CanSplitComponents(GetOwnComponents(ids));
}

bool SceneObject::CanGrowComponents(const ComponentList& ids) const {
    return body_ && IsEditable() && body_->CanGrowComponents(GetOwnComponents(ids));
}

bool SceneObject::CanCutComponents(const ComponentList& ids) const {
    return body_ && IsEditable() && body_->CanCutComponents(GetOwnComponents(ids));
}

bool SceneObject::CanSetEdgeLengths(const ComponentList& ids) const {
    return body_ && IsEditable() && body_->CanSetEdgeLengths(GetOwnComponents(ids));
}

bool SceneObject::CanCut() const { return body_ && IsEditable() && body_->CanCut(); }

bool SceneObject::DeletesWholeObject(const ComponentList& ids) const {
    if (NamesWholeObject(ids)) return true;
    return body_ && body_->DeletesWholeObject(GetOwnComponents(ids));
}

bool SceneObject::CanMoveComponents(const ComponentList& ids) const {
    if (!IsEditable()) return false;
    if (NamesWholeObject(ids)) return true;
    UpdateHandles();
    return body_ && body_->CanMoveComponents(GetOwnComponents(ids));
}
