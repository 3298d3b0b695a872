#include "core/XmlTree.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "math/Curve3d.h"
#include "math/Tri3d.h"
#include "model/scene/Body.h"
#include "model/scene/PickFilter.h"
#include "model/scene/SceneObject.h"

#include <algorithm>

using geometry::ComponentID;

// ------------------------------------------------------------ texture layers

void SceneObject::SetTextureLayers(std::vector<TextureLayer> layers) {
    if (!body_) return;
    textureLayers_ = std::move(layers);
    if (textureLayers_.empty()) {
        body_->SetTextureData(nullptr);
        IncrementTextureDataChangeCount();
        return;
    }
    const TextureLayer& top = textureLayers_.back();
    body_->SetTextureData(top.textureData.get());
    IncrementTextureDataChangeCount();
    if (body_->GetColorFunctionPointer() != top.colorFunction) {
        body_->SetColorFunction(top.colorFunction, top.stateWord);
        IncrementColorFunctionChangeCount();
    }
}

void SceneObject::AddTextureLayer(const px::GlobalID& owner, TextureDataHandle data, int kind,
                                  std::shared_ptr<ColorFunction> function, std::uint32_t word) {
    if (!data || owner == px::GlobalID() || !body_) return;
    RemoveTextureLayer(owner, kind);
    std::vector<TextureLayer> layers = textureLayers_;
    layers.push_back(TextureLayer{owner, std::move(data), kind, std::move(function), word});
    SetTextureLayers(std::move(layers));
}

void SceneObject::RemoveTextureLayer(const px::GlobalID& owner, int kind) {
    if (owner == px::GlobalID() || textureLayers_.empty()) return;
    std::vector<TextureLayer> layers;
    for (const TextureLayer& layer : textureLayers_) {
        if (!(layer.owner == owner && layer.kind == kind)) layers.push_back(layer);
    }
    SetTextureLayers(std::move(layers));
}

void SceneObject::RemoveTextureLayers(const px::GlobalID& owner) {
    if (textureLayers_.empty()) return;
    std::vector<TextureLayer> layers;
    for (const TextureLayer& layer : textureLayers_) {
        if (!(layer.owner == owner)) layers.push_back(layer);
    }
    SetTextureLayers(std::move(layers));
}

void SceneObject::ClearTextureLayers() {
    if (!body_) return;
    textureLayers_.clear();
    body_->SetTextureData(nullptr);
    IncrementTextureDataChangeCount();
}

void SceneObject::CopyTextureLayerList(const std::vector<TextureLayer>& layers) {
    if (!body_) return;
    textureLayers_ = layers;
    IncrementTextureDataChangeCount();
}

void SceneObject::SetColorFunction(std::shared_ptr<ColorFunction> function, std::uint32_t word) {
    if (!body_ || body_->GetColorFunctionPointer() == function) return;
    body_->SetColorFunction(std::move(function), word);
    IncrementColorFunctionChangeCount();
}

void SceneObject::SetTextureData(TextureData* data) {
    if (!body_) return;
    body_->SetTextureData(data);
    IncrementTextureDataChangeCount();
}

// ------------------------------------------------------------ bounds and component queries

SceneObject::Sphere SceneObject::GetBoundingSphere(int) const {
    UpdateHandles();
    return body_ ? body_->GetBoundingSphered() : Sphere();
}

SceneObject::Box SceneObject::GetBoundingBox(const PickFilter&) const {
    UpdateHandles();
    return body_ ? body_->GetBoundingBoxd() : Box();
}

SceneObject::Box SceneObject::GetComponentsBoundingBox(const PickFilter&, const ComponentList& ids) const {
    return GetComponentsBoundingBox(ids);
}

SceneObject::Box SceneObject::GetComponentsBoundingBox(const ComponentList& ids) const {
    UpdateHandles();
    if (!body_) return {};
    if (NamesWholeObject(ids)) return body_->GetBoundingBoxd();
    return body_->GetComponentsBoundingBox(GetOwnComponents(ids));
}

SceneObject::Boxf SceneObject::GetComponentsBoundingBoxf(const ComponentList& ids) const {
    UpdateHandles();
    if (!body_) return {};
    if (NamesWholeObject(ids)) return body_->GetBoundingBoxf();
    return body_->GetComponentsBoundingBoxf(GetOwnComponents(ids));
}

SceneObject::Box SceneObject::GetComponentsBoundingBoxInAxes(const ComponentList& ids, const Vec3d& xAxis,
                                                             const Vec3d& yAxis, const Vec3d& zAxis) const {
    if (NamesWholeObject(ids)) return body_ ? body_->GetBoundingBoxInAxes(xAxis, yAxis, zAxis) : Box();
    UpdateHandles();
    if (!body_) return {};
    return body_->GetComponentsBoundingBoxInAxes(ResolveEditComponents(ids), xAxis, yAxis, zAxis);
}

SceneObject::Centroid SceneObject::GetCentroid() const {
    UpdateHandles();
    return body_ ? body_->GetCentroid() : Centroid(Vec3d(), 0.0);
}

SceneObject::Centroid SceneObject::GetComponentsCentroid(const ComponentList& ids) const {
    UpdateHandles();
    if (NamesWholeObject(ids)) return GetCentroid();
    return body_ ? body_->GetComponentsCentroid(GetOwnComponents(ids)) : Centroid(Vec3d(), 0.0);
}

bool SceneObject::HasComponentsOfKind(int mask) const { return body_ && body_->HasComponentsOfKind(mask); }

SceneObject::ComponentList SceneObject::GetAllComponents(int kind) const {
    return body_ ? body_->GetAllComponents(GetID(), kind) : ComponentList();
}

Vec3d SceneObject::GetComponentVertex(const ComponentID& id) const {
    return body_ && id.objectId == GetID() ? body_->GetComponentVertex(id) : Vec3d();
}

Curve3d SceneObject::GetComponentEdge(const ComponentID& id) const {
    return body_ && id.objectId == GetID() ? body_->GetComponentEdge(id) : Curve3d();
}

Tri3d SceneObject::GetComponentFace(const ComponentID& id) const {
    return body_ && id.objectId == GetID() ? body_->GetComponentFace(id) : Tri3d();
}

// ------------------------------------------------------------ picking

ComponentID SceneObject::GetComponentID(const geometry::PickRay& ray, int mask, const PickFilter& filter,
                                        Vec3d* hitPoint, Vec3d* secondPoint) const {
    if (!body_) return {};
    ComponentID id = body_->GetComponentID(ray, mask, filter.renderTypeOne, hitPoint, secondPoint);
    if (id.kind != 0) id.objectId = GetID();
    return id;
}

std::vector<geometry::ComponentHit> SceneObject::GetComponentHits(const geometry::PickRay& ray, int mask,
                                                                  const PickFilter& filter) const {
    if (!body_) return {};
    std::vector<geometry::ComponentHit> hits = body_->GetComponentHits(ray, mask, filter.renderTypeOne);
    for (geometry::ComponentHit& hit : hits) hit.id.objectId = GetID();
    return hits;
}

SceneObject::ComponentList SceneObject::GetComponentIDs(const geometry::PickBeam& beam, int mask,
                                                        const PickFilter& filter) const {
    if (!body_) return {};
    ComponentList ids = body_->GetComponentIDs(beam, mask, filter.renderTypeOne);
    for (ComponentID& id : ids) id.objectId = GetID();
    return ids;
}

// ------------------------------------------------------------ SimObject

bool SceneObject::IsEqual(const SimObject* other) const {
    const SceneObject* scene = other != nullptr ? other->AsSceneObject() : nullptr;
    if (scene == nullptr || !SimObject::IsEqual(other)) return false;
    if (!body_ && !scene->body_) return true;
    if (!body_ || !scene->body_) return false;
    return body_->IsEqual(scene->body_.get());
}

bool SceneObject::CopyFrom(const SimObject* other) {
    const SceneObject* scene = other != nullptr ? other->AsSceneObject() : nullptr;
    if (scene == nullptr || !SimObject::CopyFrom(other)) return false;
    SetBody(nullptr, true);
    if (scene->body_) SetBody(scene->body_->Clone(), true);
    return true;
}

bool SceneObject::Validate(IssueSet& issues) {
    bool valid = SimObject::Validate(issues);
    if (body_ && !body_->Validate(issues)) valid = false;
    return valid;
}

bool SceneObject::CompileForSimulation(const Settings* settings) {
    SimObject::CompileForSimulation(settings);
    if (body_) body_->SetTextureData(nullptr);
    return true;
}

bool SceneObject::WriteXml(xml::Group* group) const {
    if (!SimObject::WriteXml(group)) return false;
    if (!body_) return true;
    xml::Group* bodyGroup = group->AddGroup(std::make_unique<xml::Group>("Body"));
    return body_->WriteXml(bodyGroup);
}

bool SceneObject::ReadXml(const xml::Group* group) {
    if (!SimObject::ReadXml(group)) return false;
    if (!body_) return true;
    const xml::Node* node = group->GetNode("Body");
    return body_->ReadXml(node != nullptr ? node->AsGroup() : nullptr);
}
