// The desktop window on the offscreen driver when there is no display: its title, its icon and the
// events that end the game. Skips where no window can be opened.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/window/GameWindow.h"
#include "support/EngineFixture.h"
#include "support/GlTestFixture.h"

namespace lanehop::test {
namespace {

class GameWindowTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LANEHOP_LSAN_DISABLE();  // the software GL driver's allocations, as in GlTestFixture
        if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Application::ClearQuit();
        GameWindow::Settings settings;
        settings.title = "Window under test";
        settings.width = 200;
        settings.height = 300;
        std::string error;
        if (!window.Open(settings, error)) GTEST_SKIP() << error;
        sdlWindow = SDL_GL_GetCurrentWindow();
        ASSERT_NE(sdlWindow, nullptr);
    }
    void TearDown() override {
        window.Close();
        Application::ClearQuit();
        Application::isFocused = true;
        Screen::width = savedWidth;
        Screen::height = savedHeight;
        EngineFixture::TearDown();
        LANEHOP_LSAN_ENABLE();
    }

    const int savedWidth = Screen::width;
    const int savedHeight = Screen::height;
    InputSystem input;
    GameWindow window{input};
    SDL_Window* sdlWindow = nullptr;
};

TEST_F(GameWindowTest, TitleIsTheOneAskedFor) {
    EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "Window under test");
}

struct IconCase {
    const char* name;
    int width;
    int height;
    std::size_t bytes;
    bool taken;
};

TEST_F(GameWindowTest, IconTakesOnlyAWholePicture) {
    const IconCase cases[] = {
        {"square", 32, 32, 32 * 32 * 4, true},
        {"wide", 48, 16, 48 * 16 * 4, true},
        {"a byte short", 32, 32, 32 * 32 * 4 - 1, false},
        {"a pixel over", 16, 16, 16 * 16 * 4 + 4, false},
        {"no size", 0, 0, 0, false},
        {"negative size", -4, -4, 64, false},
    };
    for (const IconCase& c : cases) {
        const std::vector<std::uint8_t> rgba(c.bytes, 0x80);
        EXPECT_EQ(window.SetIcon(rgba, c.width, c.height), c.taken) << c.name;
    }
    window.Close();
    EXPECT_FALSE(window.SetIcon(std::vector<std::uint8_t>(16 * 16 * 4), 16, 16)) << "no window, no icon";
}

// A quit from the desktop (the window's close button, the session ending) ends the game as its own quit
// does; other window events do not.
TEST_F(GameWindowTest, ClosingTheWindowQuits) {
    struct Case {
        const char* name;
        SDL_Event event;
        bool quits;
    };
    SDL_Event quit{}, close{}, focusLost{};
    quit.type = SDL_QUIT;
    close.type = focusLost.type = SDL_WINDOWEVENT;
    close.window.windowID = focusLost.window.windowID = SDL_GetWindowID(sdlWindow);
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    const Case cases[] = {{"quit", quit, true}, {"close", close, true}, {"focus lost", focusLost, false}};
    for (Case c : cases) {
        Application::ClearQuit();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ASSERT_EQ(SDL_PushEvent(&c.event), 1) << SDL_GetError();
        window.PumpEvents();
        EXPECT_EQ(Application::quitRequested(), c.quits) << c.name;
    }
}

}  // namespace
}  // namespace lanehop::test
