// UISpriteLibrary: textures the widget kit finds by name, so scene data names its sprites
// ("SoundOn", "ButtonBlue") and the game registers the images, made in code, at start-up. Images may
// be made and added on a worker thread while the game runs (the library locks itself).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace lanehop {

class Texture;

class UISpriteLibrary {
public:
    // Registers texture under name, replacing any texture of that name.
    static void Register(std::string name, std::shared_ptr<Texture> texture);
    // Registers texture under name unless the name has one already; returns the one kept, so two
    // painters racing for a name end up sharing the first (widgets may hold it already).
    static Texture* Add(std::string name, std::shared_ptr<Texture> texture);
    // The texture of that name, or nullptr.
    static Texture* Find(std::string_view name);
    static void Clear();
};

}  // namespace lanehop
