// VexUIFadeOutNIn: makes the images and texts under its object transparent when shown, then
// fades the images in over TimeToFadeIN seconds of real time and shows the texts at once.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

class VexUIFadeOutNIn : public Component {
public:
    // Scene data.
    float TimeToFadeIN = 4.0f;

    // State.
    int enabledCount = 0;

    // Fades every image below to full opacity and shows every text below at once.
    void fadeIn();

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    struct Fade {
        Handle<UISprite> sprite;
        float from = 0.0f;
    };

    void ShowProcedure();
    void Collect();
    void SetImageAlpha(float k);
    Routine FadeImages(double startRealTime);

    std::vector<UISprite*> sprites_;
    std::vector<UILabel*> labels_;
    std::vector<Fade> fades_;
    RoutineId fadeRoutine_ = 0;
};

}  // namespace lanehop
