#include "platform/sdk/GameServices.h"

#include "platform/sdk/LocalGameServices.h"

namespace lanehop {

GameServices::~GameServices() {
    if (active_ == this) active_ = nullptr;
    if (installed_ == this) installed_ = nullptr;
}

// Never destroyed: it may still sit in the frame loop while the process ends.
GameServices& GameServices::Provider() {
    static GameServices* const builtIn = new LocalGameServices();
    return installed_ ? *installed_ : *builtIn;
}

void GameServices::Install(GameServices* provider) {
    installed_ = provider;
    active_ = nullptr;
}

GameServices* GameServices::Active() {
    return active_;
}

void GameServices::Activate() {
    active_ = this;
    OnActivate();
}

void GameServices::SetInGameDisplay(std::function<void()> /*open*/) {}

}  // namespace lanehop
