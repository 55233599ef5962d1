/*
 * Keeps one process-wide map from names to textures, which the four static methods reach under one
 * mutex. The raw pointers handed out hold no share of a texture, so they last only while the map
 * or another owner keeps it.
 */
#include "platform/ui/UISpriteLibrary.h"

#include <functional>
#include <mutex>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace lanehop {

namespace {
// Being transparent, together with std::equal_to<>, it lets Find look up a string_view without
// building a std::string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Library = std::unordered_map<std::string, std::shared_ptr<Texture>, NameHash, std::equal_to<>>;

Library& Textures() {
    static Library textures;
    return textures;
}

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

void UISpriteLibrary::Register(std::string name, std::shared_ptr<Texture> texture) {
    const std::lock_guard<std::mutex> held(Lock());
    Textures()[std::move(name)] = std::move(texture);
}

Texture* UISpriteLibrary::Add(std::string name, std::shared_ptr<Texture> texture) {
    const std::lock_guard<std::mutex> held(Lock());
    // try_emplace leaves a taken name's entry alone, so the result is the earlier texture.
    return Textures().try_emplace(std::move(name), std::move(texture)).first->second.get();
}

Texture* UISpriteLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    const std::lock_guard<std::mutex> held(Lock());
    const Library& textures = Textures();
    const auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second.get();
}

void UISpriteLibrary::Clear() {
    const std::lock_guard<std::mutex> held(Lock());
    Textures().clear();
}

}  // namespace lanehop
