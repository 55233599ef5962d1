// PanelAnim: an animated panel of a page. It shows by activating its object and playing its show
// clip, and hides by playing its hide clip, switching the object off only once that clip has ended
// and half a second more has passed; while it hides it takes no input, and asked to show it turns
// back. Clips run on real time, so pages switch while the game is paused.
// uiAnimation counts the panels whose clip is playing, over every scene.
#pragma once

#include <string>
#include <string_view>

#include "menus/Page.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"

namespace lanehop {

class PanelAnim : public Component {
public:
    static constexpr float kSettleTime = 0.5f;  // real seconds a clip holds its end before it counts as done

    static inline int uiAnimation = 0;

    // Scene data.
    Page page;
    bool freez = false;         // a page switch never hides a frozen panel
    std::string hide = "Hide";  // trigger and clip; empty hides at once
    std::string show = "Show";  // trigger and clip; empty shows without a clip
    Handle<Animator> anim;

    std::string currentClip;

    // immediate is accepted for the callers' sake: a panel with a clip always plays it.
    void SetVisible(bool visible, bool immediate);
    // Shows or hides an object: a panel with its clip, any other object at once.
    static void Show(GameObject* object, bool visible);
    void Play(std::string_view clip);
    Routine PlayClipRoutine(std::string clip);

    bool isPlaying() const { return _isPlaying; }
    void setIsPlaying(bool playing);

    void OnDisable() override;

private:
    void TakeInput(bool takes);
    void ShowAgain();
    void Hidden();

    bool _isPlaying = false;
    bool hiding_ = false;
    RoutineId clipRoutine_ = 0;
};

}  // namespace lanehop
