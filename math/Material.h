#pragma once

#include "math/Color.h"
#include "math/TextureSource.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <atomic>
#include <cstdint>
#include <memory>

class Material;

namespace xml {
class Group;
}

// Shared handle to a material; an empty handle means no material.
using MaterialHandle = boost::intrusive_ptr<Material>;

// The look of imported or grouped geometry: an optional ambient texture, an
// optional diffuse texture and a diffuse colour. Shared through
// reference-counted handles; the textures are shared, never copied. Fields
// are read-only once the material is shared.
class Material {
public:
    // No textures, opaque black.
    Material();
    explicit Material(const Color& diffuseColor);
    // Shares the given textures (either may be empty).
    Material(TextureSourceHandle ambient, TextureSourceHandle diffuse, const Color& diffuseColor = Color());
    // Takes over sources that the caller owned alone; both unique pointers
    // are left empty.
    Material(std::unique_ptr<TextureSource>&& ambient, std::unique_ptr<TextureSource>&& diffuse,
             const Color& diffuseColor = Color());
    ~Material();
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    const TextureSourceHandle& GetAmbientTexture() const { return ambientTexture_; }
    const TextureSourceHandle& GetDiffuseTexture() const { return diffuseTexture_; }
    const Color& GetDiffuseColor() const { return diffuseColor_; }
    bool HasAmbientTexture() const { return ambientTexture_ != nullptr; }
    bool HasDiffuseTexture() const { return diffuseTexture_ != nullptr; }
    bool HasTexture() const { return HasAmbientTexture() || HasDiffuseTexture(); }
    int GetReferenceCount() const { return referenceCount_.load(std::memory_order_relaxed); }

    // XML: child groups "AmbientTexture" and "DiffuseTexture" (texture
    // sources, each only when present) and the value element "DiffuseColor"
    // ("[r,g,b,a]"). Reading fails when a texture group present yields no
    // texture; a missing or blank colour reads as opaque black.
    static MaterialHandle S_CreateFromXml(const xml::Group* group);
    bool ReadXml(const xml::Group* group);
    // Fails, after writing what came before, on a texture without data.
    bool WriteXml(xml::Group* group) const;

private:
    friend void intrusive_ptr_add_ref(const Material* material) noexcept;
    friend void intrusive_ptr_release(const Material* material) noexcept;

    mutable std::atomic<std::int32_t> referenceCount_{0};
    TextureSourceHandle ambientTexture_;
    TextureSourceHandle diffuseTexture_;
    Color diffuseColor_;
};
