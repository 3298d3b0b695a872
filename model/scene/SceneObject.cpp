#include "model/scene/SceneObject.h"

#include "attributes/Attribute.h"
#include "geometry/BezierGeometry.h"
#include "geometry/CurveGeometry.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/LineStripGeometry.h"
#include "geometry/MeshGeometry.h"
#include "geometry/PolylineGeometry.h"
#include "model/ObjectDB.h"
#include "model/Selection.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/scene/Body.h"

namespace {

constexpr int kHandleKindOrder[] = {1024, 2048, 4096, 8192};

}  // namespace

// ------------------------------------------------------------ construction

SceneObject::SceneObject(const px::GlobalID& globalId, int id, const std::string& name)
    : SimObject(globalId, id, name) {
    AddInternalAttribute(std::make_unique<SceneObjectAttr::GeometryChangeCount>());
    AddInternalAttribute(std::make_unique<SceneObjectAttr::HandleChangeCount>());
    AddInternalAttribute(std::make_unique<SceneObjectAttr::TextureDataChangeCount>());
    AddInternalAttribute(std::make_unique<SceneObjectAttr::ColorFunctionChangeCount>());
    SetBody(std::make_unique<Body>(), true);
}

SceneObject::~SceneObject() { SetBody(nullptr, true); }

// ------------------------------------------------------------ the body

void SceneObject::SetBody(std::unique_ptr<Body> body, bool checkTopology) {
    Body* old = body_.get();
    const bool attributesDiffer = old != nullptr && body != nullptr && !old->HasEqualAttributes(*body);
    const int oldCount = old != nullptr ? old->GetGeometryCount() : 0;
    const int newCount = body != nullptr ? body->GetGeometryCount() : 0;
    bool topologyChanged = false;
    bool geometryChanged = false;
    if (oldCount != newCount) {
        topologyChanged = true;
        geometryChanged = true;
    } else {
        geometryChanged = attributesDiffer;
        for (int i = 0; i < oldCount; ++i) {
            const geometry::Geometry* a = old->GetGeometryAtIndex(i);
            const geometry::Geometry* b = body->GetGeometryAtIndex(i);
            if (checkTopology && geometry::GeometryStructuresDiffer(a, b)) topologyChanged = true;
            if (topologyChanged || geometry::GeometriesDiffer(a, b)) geometryChanged = true;
        }
    }
    std::shared_ptr<Body> previous(body_.release());
    body_ = std::move(body);
    if (topologyChanged) OnTopologyChanged();
    if (geometryChanged) IncrementGeometryChangeCount();
    if (body_) {
        body_->SetChangeCallback([this](const std::shared_ptr<Body>& earlier) { RecordBodyChange(earlier); });
    }
    if (const auto& db = GetObjectDB()) db->NotifyGeometryChanged(this, previous);
}

bool SceneObject::ApplyBodyEdit(std::function<bool()> edit) {
    std::shared_ptr<Body> previous;
    bool savedFlag = false;
    const bool hadBody = body_ != nullptr;
    if (hadBody) {
        if (GetObjectDB()) previous = std::shared_ptr<Body>(body_->Clone());
        savedFlag = body_->IsEditInProgress();
        body_->SetEditInProgress(true);
    }
    const bool changed = edit();
    if (body_) body_->SetEditInProgress(hadBody ? savedFlag : false);
    if (changed) {
        if (const auto& db = GetObjectDB()) db->NotifyGeometryChanged(this, previous);
    }
    return changed;
}

void SceneObject::RecordBodyChange(const std::shared_ptr<Body>& previous) {
    if (const auto& db = GetObjectDB()) db->NotifyGeometryChanged(this, previous);
}

void SceneObject::RaiseCounter(int attributeId) {
    if (Attribute* counter = GetAttribute(attributeId)) counter->SetValue(counter->GetInt() + 1);
}

void SceneObject::IncrementGeometryChangeCount() {
    RaiseCounter(SceneObjectAttr::GeometryChangeCount::kAttributeID);
    if (GetHandleKinds() != 0) {
        RaiseCounter(SceneObjectAttr::HandleChangeCount::kAttributeID);
        if (body_) body_->ClearHandles();
    }
}

void SceneObject::IncrementHandleChangeCount() {
    if (GetHandleKinds() == 0) return;
    RaiseCounter(SceneObjectAttr::HandleChangeCount::kAttributeID);
    if (body_) body_->ClearHandles();
}

void SceneObject::IncrementTextureDataChangeCount() { RaiseCounter(SceneObjectAttr::TextureDataChangeCount::kAttributeID); }

void SceneObject::IncrementColorFunctionChangeCount() {
    RaiseCounter(SceneObjectAttr::ColorFunctionChangeCount::kAttributeID);
}

void SceneObject::OnTopologyChanged() {
    if (const auto& db = GetObjectDB()) db->GetSelection().ClearComponents(GetID());
    if (body_) UpdateAfterTopologyChange();
}

// ------------------------------------------------------------ geometries

void SceneObject::SetGeometryAtIndex(int index, const geometry::Geometry* geometry, bool checkTopology) {
    ApplyBodyEdit([this, index, geometry, checkTopology] {
        if (!body_ || !body_->SetGeometryAtIndex(index, geometry, checkTopology)) return false;
        if (checkTopology) OnTopologyChanged();
        IncrementGeometryChangeCount();
        return true;
    });
}

void SceneObject::SetGeometry(const geometry::Geometry* geometry, bool checkTopology) {
    SetGeometryAtIndex(0, geometry, checkTopology);
}

void SceneObject::SetGeometries(const std::vector<const geometry::Geometry*>& geometries, bool checkTopology) {
    ApplyBodyEdit([this, &geometries, checkTopology] {
        if (!body_ || !body_->SetGeometries(geometries, checkTopology)) return false;
        if (checkTopology) OnTopologyChanged();
        IncrementGeometryChangeCount();
        return true;
    });
}

void SceneObject::ResetGeometryAtIndex(int index, const geometry::Geometry* geometry) {
    ApplyBodyEdit([this, index, geometry] {
        if (body_) body_->SetGeometryAtIndex(index, geometry, false);
        OnTopologyChanged();
        IncrementGeometryChangeCount();
        return true;
    });
}

void SceneObject::ResetGeometry(const geometry::Geometry* geometry) { ResetGeometryAtIndex(0, geometry); }

void SceneObject::UpdateGeometries() {
    for (int i = 0; body_ && i < body_->GetGeometryCount(); ++i) UpdateGeometryAtIndex(i);
}

void SceneObject::UpdateGeometryAtIndex(int) {}

bool SceneObject::IsGeometryNonEmpty(int index) const {
    const geometry::Geometry* geometry = body_ ? body_->GetGeometryAtIndex(index) : nullptr;
    if (geometry == nullptr) return false;
    if (const geometry::CurveGeometry* curve = geometry->AsCurveGeometry()) {
        if (const geometry::PolylineGeometry* polyline = curve->AsPolylineGeometry()) {
            if (const geometry::LineStripGeometry* strip = polyline->AsLineStripGeometry()) {
                return strip->GetSegmentCount() > 0;
            }
        }
        if (const geometry::BezierGeometry* bezier = curve->AsBezierGeometry()) return bezier->GetSegmentCount() > 0;
        return true;
    }
    if (const geometry::MeshGeometry* mesh = geometry->AsMeshGeometry()) return mesh->GetFaceCount() > 0;
    if (const geometry::DrawingGeometry* drawing = geometry->AsDrawingGeometry()) return drawing->GetShapeCount() > 0;
    return true;
}

bool SceneObject::AreAllGeometriesNonEmpty() const {
    if (!body_) return true;
    for (int i = 0; i < body_->GetGeometryCount(); ++i) {
        if (!IsGeometryNonEmpty(i)) return false;
    }
    return true;
}

geometry::Geometry* SceneObject::CloneGeometry() const {
    const geometry::Geometry* first = body_ ? body_->GetGeometry() : nullptr;
    return first != nullptr ? first->Clone() : nullptr;
}

bool SceneObject::ResetAttribute(int attributeId) {
    const Attribute* attribute = GetAttribute(attributeId);
    if (attribute == nullptr) return false;
    if (attribute->HasFlag(Attribute::AffectsGeometry)) UpdateGeometries();
    return SimObject::ResetAttribute(attributeId);
}

// ------------------------------------------------------------ handles

int SceneObject::GetHandleCount(int) const { return -1; }

int SceneObject::GetHandleAttributeID(const geometry::ComponentID&) const { return -1; }

int SceneObject::GetHandleType(const geometry::ComponentID&) const { return 0; }

SceneObject::ComponentList SceneObject::GetOwnHandleComponents(const ComponentList& ids) const {
    ComponentList own;
    for (const geometry::ComponentID& id : ids) {
        if (id.objectId == GetID() && id.kind == geometry::GeometryEnums::ComponentHandleObject) own.push_back(id);
    }
    return own;
}

HandlePtr SceneObject::CreateOverlayItems(const geometry::ComponentID&) const { return {}; }

void SceneObject::UpdateHandles() const {
    if (GetHandleKinds() == 0 || !body_) return;
    for (const int kind : kHandleKindOrder) {
        if ((GetHandleKinds() & kind) == 0) continue;
        const int count = GetHandleCount(kind);
        body_->SetHandleCount(kind, count);
        if (!body_->HasMissingHandle()) continue;
        for (int i = 0; i < count; ++i) {
            const geometry::ComponentID id(GetID(), kind, -1, i);
            if (body_->GetHandle(id)) continue;
            body_->SetHandle(id, CreateOverlayItems(id));
        }
    }
}

const HandlePtr& SceneObject::GetHandle(const geometry::ComponentID& id) const {
    if (GetHandleKinds() == 0 || !body_) return HandleMap::S_EmptySlot();
    return body_->GetHandle(id);
}

void SceneObject::ForEachHandleKind(const std::function<void(int)>& fn) const {
    for (const int kind : kHandleKindOrder) {
        if ((GetHandleKinds() & kind) != 0) fn(kind);
    }
}
