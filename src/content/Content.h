// Content: registers the game's scenes and templates with the engine, once at start-up.
#pragma once

namespace lanehop {

class Content {
public:
    static void RegisterAll();
    // The scene the game starts in.
    static constexpr int kFirstScene = 0;
};

}  // namespace lanehop
