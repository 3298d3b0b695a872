#include "math/Material.h"

#include "core/XmlTree.h"

#include <string>
#include <vector>

void intrusive_ptr_add_ref(const Material* material) noexcept {
    material->referenceCount_.fetch_add(1, std::memory_order_relaxed);
}

void intrusive_ptr_release(const Material* material) noexcept {
    if (material->referenceCount_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete material;
}

Material::Material() = default;

Material::Material(const Color& diffuseColor) : diffuseColor_(diffuseColor) {}

Material::Material(TextureSourceHandle ambient, TextureSourceHandle diffuse, const Color& diffuseColor)
    : ambientTexture_(std::move(ambient)), diffuseTexture_(std::move(diffuse)), diffuseColor_(diffuseColor) {}

Material::Material(std::unique_ptr<TextureSource>&& ambient, std::unique_ptr<TextureSource>&& diffuse,
                   const Color& diffuseColor)
    : ambientTexture_(ambient.release()), diffuseTexture_(diffuse.release()), diffuseColor_(diffuseColor) {}

Material::~Material() {
    // Diffuse first, then ambient.
    diffuseTexture_.reset();
    ambientTexture_.reset();
}

MaterialHandle Material::S_CreateFromXml(const xml::Group* group) {
    if (group == nullptr) return {};
    MaterialHandle material(new Material);
    return material->ReadXml(group) ? material : MaterialHandle();
}

bool Material::ReadXml(const xml::Group* group) {
    if (group == nullptr) return false;
    if (const xml::Group* ambient = group->GetGroup("AmbientTexture")) {
        TextureSourceHandle texture = TextureSource::S_CreateFromXml(ambient);
        if (!texture) return false;
        ambientTexture_ = std::move(texture);
    }
    if (const xml::Group* diffuse = group->GetGroup("DiffuseTexture")) {
        TextureSourceHandle texture = TextureSource::S_CreateFromXml(diffuse);
        if (!texture) return false;
        diffuseTexture_ = std::move(texture);
    }
    const xml::Element* color = group->GetElement("DiffuseColor");
    diffuseColor_ = ColorFromListText(color ? color->GetValue() : std::string(), Color());
    return true;
}

bool Material::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    if (ambientTexture_ && !ambientTexture_->WriteXml(group->AddGroup("AmbientTexture"))) return false;
    if (diffuseTexture_ && !diffuseTexture_->WriteXml(group->AddGroup("DiffuseTexture"))) return false;
    group->AddElement(
        std::make_unique<xml::Element>("DiffuseColor", ColorToListText(diffuseColor_, 6), xml::RealType));
    return true;
}
