// Material: how a mesh is drawn by the lit shader: a colour multiplied into the vertex colours, an
// optional texture with named offsets and scales ("_MainTex"), and the pass it belongs to. Renderers
// share materials; a change shows on every renderer that uses it (Clone gives a private copy).
// A sky material carries the gradient colours "_SkyTop", "_SkyHorizon" and "_SkyBottom".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace lanehop {

class Material {
public:
    static constexpr int kTransparentQueue = 3000;  // queues from here on are blended, after opaques

    Material();
    explicit Material(const Color& c);
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    std::string name;
    Color color{1.0f};
    std::shared_ptr<Texture> mainTexture;
    int renderQueue = 2000;
    bool unlit = false;    // no sun or ambient: the colour is shown as it is (fog still applies)
    bool cullBack = true;  // false draws both sides, for single-sided quads seen from behind
    bool fog = true;

    bool transparent() const { return renderQueue >= kTransparentQueue; }
    void SetTransparent(bool on) { renderQueue = on ? kTransparentQueue : 2000; }

    // Unique for the process, never reused; draw sorting uses it.
    std::uint64_t id() const { return id_; }

    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetColor(std::string_view name, const Color& c);
    // "_Color" is the main colour; unknown names give fallback.
    Color GetColor(std::string_view name, const Color& fallback = Colors::white) const;
    bool HasColor(std::string_view name) const;

    std::shared_ptr<Material> Clone() const;
    // A sky: a vertical gradient from bottom through horizon to top, drawn behind everything.
    static std::shared_ptr<Material> Sky(const Color& top, const Color& horizon, const Color& bottom);

private:
    struct TextureSlot {
        std::string name;
        Vector2 offset{0.0f};
        Vector2 scale{1.0f};
    };
    struct NamedColor {
        std::string name;
        Color value{1.0f};
    };
    TextureSlot& Slot(std::string_view name);
    const TextureSlot* FindSlot(std::string_view name) const;

    std::uint64_t id_ = 0;
    std::vector<TextureSlot> textures_;
    std::vector<NamedColor> colors_;
};

}  // namespace lanehop
