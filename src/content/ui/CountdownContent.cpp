#include "content/ui/CountdownContent.h"

#include <memory>

#include "content/ui/CountdownPictures.h"
#include "content/ui/CountdownSprite.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISprite.h"
#include "track/CountDown.h"

namespace lanehop {

GameObject& CountdownContent::Build(GameObject& hud) {
    GameObject* go = GameObject::Create("CountDown", &hud.transform());
    // Above the runner, which the run camera frames a little below the middle of the screen.
    auto& rect = go->AddComponent<UIRect>().Place(UIRect::Anchor::Center, {0.0f, 300.0f}, {kSide, kSide});
    auto& sprite = go->AddComponent<UISprite>();
    sprite.preserveAspect = true;
    // The countdown's quad: its material carries the picture of the step. It has no mesh of its
    // own; the sprite shows the picture on the widget kit, sharp at any screen size.
    auto material = std::make_shared<Material>();
    material->unlit = true;
    material->SetTransparent(true);
    auto& quad = go->AddComponent<MeshRenderer>();
    quad.SetMaterial(material);
    auto& countdown = go->AddComponent<CountDown>();
    countdown.CountDownTextures = CountdownPictures::All();
    countdown.hudParent = &hud;
    auto& view = go->AddComponent<CountdownSprite>();
    view.countdown = &countdown;
    view.quad = &quad;
    view.picture = &sprite;
    view.rect = &rect;
    return *go;
}

}  // namespace lanehop
