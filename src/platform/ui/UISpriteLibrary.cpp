/*
 * Keeps one map from names to textures for the whole program. The map shares ownership, while Find
 * returns a bare pointer that replacing or clearing the entry can leave dangling.
 */
#include "platform/ui/UISpriteLibrary.h"

#include <functional>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace lanehop {

namespace {
// is_transparent, together with std::equal_to<>, lets find take a string_view without building a
// std::string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Library = std::unordered_map<std::string, std::shared_ptr<Texture>, NameHash, std::equal_to<>>;

Library& Textures() {
    static Library textures;
    return textures;
}
}  // namespace

void UISpriteLibrary::Register(std::string name, std::shared_ptr<Texture> texture) {
    Textures()[std::move(name)] = std::move(texture);
}

Texture* UISpriteLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    const Library& textures = Textures();
    const auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second.get();
}

void UISpriteLibrary::Clear() {
    Textures().clear();
}

}  // namespace lanehop
