/*
 * Stores material settings by name in small lists searched from the front. Setters create a
 * missing entry, while getters leave the material unchanged and return a default. The main colour
 * lives in its own field, and the name "_Color" is routed to it.
 */
#include "platform/render/Material.h"

namespace lanehop {

namespace {
// Starts at 1, and both constructors draw from it, so a clone or a sky gets its own id.
std::uint64_t g_nextMaterialId = 1;
}  // namespace

Material::Material() : id_(g_nextMaterialId++) {}

Material::Material(const Color& c) : Material() {
    color = c;
}

// The reference is good only until another slot is added, because the vector may then move its
// elements.
Material::TextureSlot& Material::Slot(std::string_view name) {
    for (TextureSlot& s : textures_) {
        if (s.name == name) return s;
    }
    textures_.push_back(TextureSlot{std::string(name)});
    return textures_.back();
}

const Material::TextureSlot* Material::FindSlot(std::string_view name) const {
    for (const TextureSlot& s : textures_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    Slot(name).offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const TextureSlot* s = FindSlot(name);
    // The default equals that of a new slot, so an unset name reads like a freshly created one.
    return s ? s->offset : Vector2(0.0f);
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    Slot(name).scale = scale;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    const TextureSlot* s = FindSlot(name);
    return s ? s->scale : Vector2(1.0f);
}

void Material::SetColor(std::string_view name, const Color& c) {
    // Handled before the list, so "_Color" never gets an entry there that could disagree with the
    // field.
    if (name == "_Color") {
        color = c;
        return;
    }
    for (NamedColor& n : colors_) {
        if (n.name == name) {
            n.value = c;
            return;
        }
    }
    colors_.push_back(NamedColor{std::string(name), c});
}

Color Material::GetColor(std::string_view name, const Color& fallback) const {
    if (name == "_Color") return color;
    for (const NamedColor& n : colors_) {
        if (n.name == name) return n.value;
    }
    return fallback;
}

bool Material::HasColor(std::string_view name) const {
    if (name == "_Color") return true;
    for (const NamedColor& n : colors_) {
        if (n.name == name) return true;
    }
    return false;
}

// Copying is deleted, so fields are carried over by hand and a new one must be added here as well.
// The texture itself stays shared with the original.
std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(color);
    m->name = name;
    m->mainTexture = mainTexture;
    m->renderQueue = renderQueue;
    m->unlit = unlit;
    m->cullBack = cullBack;
    m->fog = fog;
    m->textures_ = textures_;
    m->colors_ = colors_;
    return m;
}

std::shared_ptr<Material> Material::Sky(const Color& top, const Color& horizon, const Color& bottom) {
    // The horizon colour doubles as the main colour, so code that reads only color still gets a
    // fitting value.
    auto m = std::make_shared<Material>(horizon);
    m->name = "Sky";
    m->unlit = true;
    m->SetColor("_SkyTop", top);
    m->SetColor("_SkyHorizon", horizon);
    m->SetColor("_SkyBottom", bottom);
    return m;
}

}  // namespace lanehop
