// An engine with input, the widget kit and a null render system, and helpers to build widgets and
// to press the pointer through the real input path.
#pragma once

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "support/EngineFixture.h"

namespace lanehop::test {

class UIFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UILayout::Reset();
        SetWindow(540, 960);
        input.Reset();
        GameLoop::AddSystem(&input);
        GameLoop::AddSystem(&ui);
        GameLoop::AddSystem(&render);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        UILayout::Reset();
    }

    static void SetWindow(int width, int height) {
        Screen::width = width;
        Screen::height = height;
    }
    static UIRect& Rect(const std::string& name, GameObject* parent, UIRect::Anchor anchor, Vector2 offset,
                        Vector2 size) {
        GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        return go->AddComponent<UIRect>().Place(anchor, offset, size);
    }
    static UIButton& Button(const std::string& name, GameObject* parent, UIRect::Anchor anchor,
                            Vector2 offset, Vector2 size) {
        return Rect(name, parent, anchor, offset, size).gameObject().AddComponent<UIButton>();
    }

    void Down(Vector2 p) { Pointer(InputSystem::PointerAction::Down, p); }
    void Move(Vector2 p) { Pointer(InputSystem::PointerAction::Move, p); }
    void Up(Vector2 p) { Pointer(InputSystem::PointerAction::Up, p); }
    void Pointer(InputSystem::PointerAction action, Vector2 p) {
        input.QueuePointer(action, p.x, p.y);
        Frames(1);
    }
    void Tap(KeyCode key) {
        input.QueueKeyDown(key);
        Frames(1);
        input.QueueKeyUp(key);
        Frames(1);
    }

    RenderSystem render;  // declared first: the UI system lets go of it when it goes
    InputSystem input;
    UISystem ui;
};

}  // namespace lanehop::test
