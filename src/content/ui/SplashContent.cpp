/*
 * Builds the start-up screen from three pieces that can also be used separately: a full-window
 * backdrop, a logo sprite and a title label. Build puts the logo and title under the backdrop's
 * root and gives the logo to a SpalshScreen component on that root. Logo and Title need an
 * existing parent, so Backdrop comes first.
 */
#include "content/ui/SplashContent.h"

#include <string>

#include "content/ui/IconPainter.h"
#include "content/ui/SplashLogo.h"
#include "menus/SpalshScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

namespace {
using Anchor = UIRect::Anchor;

UIRect& Node(GameObject& parent, const char* name, float y, Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    return go->AddComponent<UIRect>().Place(Anchor::Center, {0.0f, y}, size);
}
}  // namespace

GameObject& SplashContent::Backdrop(const char* name) {
    // Registration comes first so that the sky and logo names set afterwards have pictures behind
    // them; Logo does not register them itself.
    SplashLogo::Register();
    GameObject* root = GameObject::Create(name);
    auto& rect = root->AddComponent<UIRect>().Stretch(0, 0, 0, 0);
    rect.ignoreSafeArea = true;
    root->AddComponent<UISprite>().spriteName = SplashLogo::kSky;
    return *root;
}

UISprite& SplashContent::Logo(GameObject& parent, float y, float side) {
    auto& logo = Node(parent, "Logo", y, {side, side}).gameObject().AddComponent<UISprite>();
    logo.spriteName = SplashLogo::kLogo;
    logo.preserveAspect = true;
    return logo;
}

UILabel& SplashContent::Title(GameObject& parent, float y, float fontSize) {
    auto& title = Node(parent, "Title", y, {1000.0f, fontSize * 1.3f}).gameObject().AddComponent<UILabel>();
    title.text = kTitle;
    title.fontSize = fontSize;
    title.font = FontStyle::Bold;
    title.outlineWidth = fontSize * 0.05f;
    title.outlineColor = IconPainter::Ink();
    title.shadowOffset = {0.0f, -fontSize * 0.05f};
    return title;
}

// The title shows at once and the logo fades in over it, so the first frame is already the splash.
void SplashContent::Build() {
    GameObject& root = Backdrop("Splash");
    UISprite& logo = Logo(root, 170.0f, 640.0f);
    // Alpha 0 hides the logo at first. Its 640 units reach from -150 to 490, clear of the title's
    // 286 high box, which spans -473 to -187.
    logo.color.w = 0.0f;
    Title(root, -330.0f, 220.0f);
    root.AddComponent<SpalshScreen>().logo = &logo;
}

}  // namespace lanehop
