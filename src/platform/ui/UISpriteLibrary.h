// UISpriteLibrary: textures the widget kit finds by name, so scene data names its sprites
// ("SoundOn", "ButtonBlue") and the game registers the images, made in code, at start-up.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace lanehop {

class Texture;

class UISpriteLibrary {
public:
    static void Register(std::string name, std::shared_ptr<Texture> texture);
    // The texture of that name, or nullptr.
    static Texture* Find(std::string_view name);
    static void Clear();
};

}  // namespace lanehop
