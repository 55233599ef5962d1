/*
 * Builds the dressing room's widgets once and wires them to a SelectPlayer. Control runs from a
 * button's closure to one of SelectPlayer's operations; the other way, SelectPlayer and its
 * Swappers are given pointers to the labels, rings, locks and panels built here. The closures hold
 * a Handle and test it at each press, so none relies on the room still being there. The page
 * table's panels and the Swappers must be in place before Build runs. Whether a rewarded video is
 * ready is followed by a component added last, which needs the gift button and the note's video
 * row to exist.
 */
#include "content/ui/DressUpPage.h"

#include <array>
#include <string>

#include "content/look/Outfits.h"
#include "content/ui/HudIcons.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuWidgets.h"
#include "core/TotalCoins.h"
#include "menus/PanelAnim.h"
#include "menus/RewardedVideoReady.h"
#include "menus/SelectPlayer.h"
#include "menus/SoundController.h"
#include "menus/Swapper.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

namespace {
using W = MenuWidgets;
using Anchor = UIRect::Anchor;
using Action = void (SelectPlayer::*)();

constexpr float kEdge = 40.0f;
constexpr Vector2 kCard{300.0f, 250.0f};
constexpr float kCardStep = 330.0f;
constexpr float kCardsTop = 300.0f;  // from the top: under the title
constexpr Vector2 kSlot{190.0f, 190.0f};
constexpr float kSlotStep = 205.0f;
constexpr float kSlotsBottom = 50.0f;
constexpr Vector2 kSheet{1000.0f, 250.0f};
// The slots start at 50 and are 190 high, so they end at 240; the sheet starts at 285, which
// leaves 45 units clear between them.
constexpr float kSheetBottom = kSlotsBottom + 235.0f;  // over the slots, which stay pressable
constexpr float kArrowsUp = -60.0f;                    // from the middle: beside the animal's body
const Color kGoldRing = Colors::FromHex(0xFFC83D);
const Color kOrange = Colors::FromHex(0xE65100);
// This caption is a literal, while the dialogs make their text from kVideoCoins; a changed payout
// stops the build at the assert below until the caption is changed with it.
constexpr const char* kGiftCaption = "+50";
static_assert(SelectPlayer::kVideoCoins == 50, "the gift shows what a video pays");

struct AnimalCard {
    const char* caption;
    Color color;
};
// The order is the animal's index: card i is named by i, and BuildAnimalCards puts the locks on 1
// and 2. A reordered table needs those two indices changed as well.
const AnimalCard kCards[] = {
    {"Bunny", Colors::FromHex(0xE98AA6)},
    {"Cat", Colors::FromHex(0xE8A04C)},
    {"Bear", Colors::FromHex(0x9A6B4F)},
};

void Click() {
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Click");
}

// A button that plays "Click" and calls one operation of the room.
void Bind(UIButton& button, SelectPlayer& select, Action action) {
    // The closure captures a handle by value, not the reference, which would dangle if the room
    // went first. When the handle gives null, a press plays the click and nothing more.
    const Handle<SelectPlayer> handle(&select);
    button.onClick = [handle, action](std::string_view) {
        Click();
        if (SelectPlayer* s = handle.get()) (s->*action)();
    };
}

// The panel's keyboard and pad focus, and what its back key does.
UIPanel& Focus(GameObject& panel, SelectPlayer& select, Action back, UIButton* first) {
    auto& dispatcher = panel.AddComponent<UIPanel>();
    const Handle<SelectPlayer> handle(&select);
    // The back key does not go through Bind, so this path calls the operation without playing a
    // click.
    dispatcher.onBack = [handle, back] {
        if (SelectPlayer* s = handle.get()) (s->*back)();
    };
    dispatcher.firstSelected = first;
    return dispatcher;
}

UILabel& Line(GameObject& parent, const std::string& name, Anchor anchor, Vector2 offset, Vector2 size,
              std::string_view text, float textSize) {
    UILabel& label =
        W::Text(W::Node(parent, name, anchor, offset, size), text, textSize, TextAlign::Center, 4);
    label.wrap = true;
    return label;
}

// The coin icon and a price in gold, centred at offset.
UILabel& Price(GameObject& parent, const std::string& name, Anchor anchor, Vector2 offset, float side) {
    // Icon, label and text size all scale with side, so a caller sizes the whole group with one
    // number: 64 on a lock, 110 in the purchase dialog. Both prices come from kPlayerPrice and are
    // turned into text once, here.
    W::Icon(parent, HudIcons::kCoin, anchor, {offset.x - side * 0.9f, offset.y}, side);
    UILabel& price =
        W::Text(W::Node(parent, name, anchor, {offset.x + side * 0.45f, offset.y}, {side * 2.4f, side}),
                std::to_string(SelectPlayer::kPlayerPrice), side * 0.8f, TextAlign::Left, 4);
    price.color = W::kGold;
    return price;
}

UILabel& BuildCoins(GameObject& panel, SelectPlayer& select) {
    UIRect& coins = W::Node(panel, "DressUpCoins", Anchor::TopLeft, {kEdge, -kEdge}, {300, 120});
    W::Plate(coins, W::kPlate, 60);
    W::Icon(coins.gameObject(), HudIcons::kCoin, Anchor::Left, {12, 0}, 100);
    UIRect& count = W::Node(coins.gameObject(), "DressUpCoinsCount", Anchor::Left, {118, 0}, {170, 104});
    UILabel& text = W::Text(count, "0", 68, TextAlign::Left, 5);
    text.color = W::kGold;
    // One label is shared by the room and by the TotalCoins on the room's own object. The wallet
    // is optional: without it only CoinLabel is set. The "0" stands until one of them writes a
    // balance.
    select.CoinLabel = &text;
    if (TotalCoins* wallet = select.GetComponent<TotalCoins>()) wallet->TotalCoinstext = &text;
    return text;
}

void BuildTitle(GameObject& panel) {
    UIRect& title = W::Node(panel, "DressUpTitle", Anchor::Top, {0, -175}, {620, 120});
    W::Plate(title, W::kPlate, 60);
    W::Text(W::Node(title.gameObject(), "DressUpTitleText", Anchor::Center, {}, {580, 110}), "Dressing room",
            80, TextAlign::Center, 6)
        .color = Colors::FromHex(0xFFD54F);
}

void BuildBack(GameObject& panel, SelectPlayer& select) {
    UIButton& back =
        W::Round(panel, "BackButton", Anchor::TopRight, {-kEdge, -kEdge}, 120, MenuIcons::kHome, "Back");
    // The same operation is given to the room's back key in Build, so the button and the key leave
    // the same way.
    Bind(back, select, &SelectPlayer::GoMenuScene);
    select.BackButton = &back.gameObject();
}

// The lock over a card: the card dims, the lock and the price show what it takes.
GameObject& BuildLock(GameObject& card, const char* name) {
    // As large as the card, so the dimming plate covers all of it. The icon and the price are its
    // children, so switching this one object off removes the whole lock.
    UIRect& lock = W::Node(card, name, Anchor::Center, {}, kCard);
    W::Plate(lock, Colors::FromHex(0x05060A, 0.55f), 40);
    W::Icon(lock.gameObject(), MenuIcons::kLock, Anchor::Top, {0, -20}, 90);
    Price(lock.gameObject(), std::string(name) + "Price", Anchor::Bottom, {0, 30}, 64);
    return lock.gameObject();
}

// The three animals, each card with the ring (drawn behind it) that marks the chosen one.
UIButton& BuildAnimalCards(GameObject& panel, SelectPlayer& select) {
    UIRect& row =
        W::Node(panel, DressUpPage::kAnimals, Anchor::Top, {0, -kCardsTop}, {kCardStep * 3, kCard.y + 30});
    const Handle<SelectPlayer> handle(&select);
    UIButton* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        // The offset counts from the row's middle: i = 0, 1, 2 gives -330, 0 and 330.
        const float x = kCardStep * static_cast<float>(i - 1);
        const std::string n = std::to_string(i);
        // The ring is 24 larger than the card both ways, 324 by 274, so a rim of 12 shows on each
        // side. At a step of 330 two neighbouring rings still have 6 units between them. It is
        // created before the card because later siblings draw on top.
        UIRect& ring =
            W::Node(row.gameObject(), "Selected" + n, Anchor::Center, {x, 0}, kCard + Vector2(24, 24));
        W::Plate(ring, kGoldRing, 52);
        // Added in card order, so SelectSprite[i] is the ring of card i, provided the list was
        // empty before.
        select.SelectSprite.emplace_back(&ring.gameObject());
        // The object's name is the bare index because the click handler passes the button's name
        // on to ClickPlayer; renaming the card would change what the room is told.
        UIRect& card = W::Node(row.gameObject(), n, Anchor::Center, {x, 0}, kCard);
        W::Plate(card, kCards[i].color, 40);
        auto& button = card.gameObject().AddComponent<UIButton>();
        button.onClick = [handle](std::string_view name) {
            Click();
            if (SelectPlayer* s = handle.get()) s->ClickPlayer(name);
        };
        Line(card.gameObject(), "Name" + n, Anchor::Center, {0, 0}, {280, 110}, kCards[i].caption, 72);
        // Built after the name label, so the lock's plate draws over the caption and dims it too.
        // Card 0 gets no lock.
        if (i == 1) select.LockCat = &BuildLock(card.gameObject(), "LockCat");
        if (i == 2) select.LockBear = &BuildLock(card.gameObject(), "LockBear");
        // Card 0 is returned as the room's first selected button; the loop has a fixed count of
        // three, so first is set by the time it is dereferenced.
        if (!first) first = &button;
    }
    return *first;
}

// A slot without a name gets a number counted from one: slot 3 becomes "Style 4".
std::string SlotCaption(int slot) {
    const std::string_view name = Outfits::SlotName(slot);
    return name.empty() ? "Style " + std::to_string(slot + 1) : std::string(name);
}

// The five clothing slots along the bottom; each opens the clothes list on its slot.
void BuildSlots(GameObject& panel, SelectPlayer& select) {
    UIRect& row =
        W::Node(panel, DressUpPage::kSlots, Anchor::Bottom, {0, kSlotsBottom}, {kSlotStep * 5, kSlot.y});
    const Handle<SelectPlayer> handle(&select);
    // The row's width and the i - 2 below are laid out for five slots, with centres from -410 to
    // 410. A different kSlots would need both changed to keep the row centred.
    for (int i = 0; i < Swapper::kSlots; ++i) {
        const std::string n = std::to_string(i);
        UIRect& slot =
            W::Node(row.gameObject(), n, Anchor::Center, {kSlotStep * static_cast<float>(i - 2), 0}, kSlot);
        W::Plate(slot, W::kBlue, 40);
        auto& button = slot.gameObject().AddComponent<UIButton>();
        // As with the animal cards, the slot's name is its index and is what ClickClothes
        // receives.
        button.onClick = [handle](std::string_view name) {
            Click();
            if (SelectPlayer* s = handle.get()) s->ClickClothes(name);
        };
        Line(slot.gameObject(), "Caption" + n, Anchor::Center, {0, 0}, {170, 150}, SlotCaption(i), 48);
    }
}

// Up only while a rewarded video is ready; it opens the video offer.
GameObject& BuildVideoGift(GameObject& panel, SelectPlayer& select) {
    // The back button above starts 40 from the top and is 120 high, so it ends at 160; the gift
    // starts at 200, which leaves the same 40 between them.
    UIButton& gift = W::Pill(panel, "VideoGift", Anchor::TopRight, {-kEdge, -kEdge - 160}, {300, 120},
                             kOrange, MenuIcons::kVideo, kGiftCaption, 60);
    Bind(gift, select, &SelectPlayer::ShowVideoPanel);
    // Hidden from the start; WatchVideoReadiness later hands this object to the component that
    // shows it.
    gift.gameObject().SetActive(false);
    return gift.gameObject();
}

// The clothes list: the arrows beside the animal, so the item they show is in plain view, and a
// slim bar over the slots with the item's name and wear or buy.
void BuildClothesList(GameObject& panel, SelectPlayer& select) {
    // The arrows are children of the panel, not of the sheet, so they can stand at the animal's
    // height while the sheet stays low.
    UIButton& previous = W::Pill(panel, "ChangePrevious", Anchor::Left, {kEdge, kArrowsUp}, {150, 150},
                                 W::kBlue, nullptr, "<", 100);
    UIButton& next = W::Pill(panel, "ChangeNext", Anchor::Right, {-kEdge, kArrowsUp}, {150, 150}, W::kBlue,
                             nullptr, ">", 100);
    Bind(previous, select, &SelectPlayer::ChangePrevious);
    Bind(next, select, &SelectPlayer::ChangeNext);
    UIRect& sheet = W::Node(panel, "ClothesSheet", Anchor::Bottom, {0, kSheetBottom}, kSheet);
    // The bar takes presses on its own area, so a tap between its buttons does not fall through to
    // what lies behind.
    W::Plate(sheet, W::kCard, 40).raycastTarget = true;
    GameObject& s = sheet.gameObject();
    UILabel& name = Line(s, "ShowLabel", Anchor::Top, {0, -14}, {900, 90}, "", 64);
    UIButton& confirm =
        W::Pill(s, "ClickConfirm", Anchor::Bottom, {-150, 18}, {440, 120}, W::kGreen, nullptr, "Wear", 64);
    Bind(confirm, select, &SelectPlayer::ClickConfirm);
    // Buy has the same place and size as Wear, so the two are meant to take turns. Buy starts
    // hidden, and each Swapper below receives both objects.
    UIButton& buy =
        W::Pill(s, "ClickBuy", Anchor::Bottom, {-150, 18}, {440, 120}, kOrange, HudIcons::kCoin, "", 64);
    Bind(buy, select, &SelectPlayer::ClickBuy);
    // The label is found by name: it must be a direct child called "ClickBuyText", the button's
    // name plus "Text". Rename the button and this string together, as the result is dereferenced
    // at once.
    UILabel& price = *buy.gameObject().transform().Find("ClickBuyText")->gameObject().GetComponent<UILabel>();
    price.color = W::kGold;
    buy.gameObject().SetActive(false);
    UIButton& close =
        W::Pill(s, "CloseClothes", Anchor::Bottom, {300, 18}, {300, 120}, W::kPlate, nullptr, "Back", 60);
    Bind(close, select, &SelectPlayer::CloseUnLockChapter);
    // All three outfits share this one set of widgets. The Swappers must already be set on select:
    // a null one is skipped here and is not wired later. Their CoinLabel is the price on the buy
    // button, not the room's balance.
    for (Swapper* outfit : {select.BunnySwapper.get(), select.CatSwapper.get(), select.BearSwapper.get()}) {
        if (!outfit) continue;
        outfit->ShowLabel = &name;
        outfit->ConfirmButton = &confirm.gameObject();
        outfit->BuyButton = &buy.gameObject();
        outfit->CoinLabel = &price;
    }
    select.ClothesPanel = &panel;
    Focus(panel, select, &SelectPlayer::CloseUnLockChapter, &next);
}

void BuildBuyPlayer(GameObject& panel, SelectPlayer& select) {
    GameObject& card = W::DialogCard(panel, {900, 820}, "A new friend");
    // The wording names no animal, since one dialog with one price serves both the cat and the
    // bear.
    Line(card, "BuyPlayerText", Anchor::Top, {0, -220}, {800, 120}, "Unlock this animal for", 60);
    Price(card, "BuyPlayerPrice", Anchor::Top, {0, -370}, 110);
    UIButton& buy = W::Pill(card, "BuyPlayer", Anchor::Bottom, {-210, 60}, {380, 150}, W::kGreen,
                            HudIcons::kCoin, "Buy", 64);
    UIButton& cancel = W::Pill(card, "CancelBuyPlayer", Anchor::Bottom, {210, 60}, {380, 150}, W::kBlue,
                               nullptr, "Cancel", 64);
    Bind(buy, select, &SelectPlayer::BuyPlayer);
    Bind(cancel, select, &SelectPlayer::CancelBuyPlayer);
    Focus(panel, select, &SelectPlayer::CancelBuyPlayer, &buy);
}

// The note; its video row (NoCoinPanel) is offered while a rewarded video is ready.
void BuildNoEnoughCoin(GameObject& panel, SelectPlayer& select) {
    GameObject& card = W::DialogCard(panel, {900, 960}, "Not enough coins");
    W::Icon(card, HudIcons::kCoin, Anchor::Top, {0, -200}, 130);
    Line(card, "NoCoinText", Anchor::Top, {0, -350}, {800, 110}, "Collect more coins on your runs.", 56);
    // The text and the button share a row, so the whole video offer is shown or hidden by
    // switching one object.
    UIRect& row = W::Node(card, "NoCoinVideo", Anchor::Top, {0, -480}, {820, 240});
    Line(row.gameObject(), "NoCoinVideoText", Anchor::Top, {0, 0}, {800, 90},
         "or watch a video for +" + std::to_string(SelectPlayer::kVideoCoins) + " coins", 50);
    UIButton& watch = W::Pill(row.gameObject(), "WatchTv", Anchor::Bottom, {0, 0}, {460, 140}, kOrange,
                              MenuIcons::kVideo, "Watch", 64);
    const Handle<SelectPlayer> handle(&select);
    // Bind carries a single operation, and this press needs two, so the closure is written out.
    // The video is asked for before the page closes; the video offer's own button hides its dialog
    // first.
    watch.onClick = [handle](std::string_view) {
        Click();
        if (SelectPlayer* s = handle.get()) {
            s->WatchTv();
            s->CloseUnLockChapter();
        }
    };
    row.gameObject().SetActive(false);
    select.NoCoinPanel = &row.gameObject();
    UIButton& ok =
        W::Pill(card, "CloseNoCoin", Anchor::Bottom, {0, 60}, {460, 150}, W::kBlue, nullptr, "OK", 72);
    Bind(ok, select, &SelectPlayer::CloseUnLockChapter);
    Focus(panel, select, &SelectPlayer::CloseUnLockChapter, &ok);
}

// The video offer: a dialog of its own over the room, opened by the video gift.
void BuildVideoPanel(GameObject& root, SelectPlayer& select) {
    // Unlike the other pages, this one is not taken from the page table, so it makes its own
    // object, stretches it over the root and sets its own layer, five above kDialogLayer.
    GameObject* panel = GameObject::Create(DressUpPage::kVideoPanel, &root.transform());
    panel->AddComponent<UIRect>().Stretch(0, 0, 0, 0).sortingOrder = PageTables::kDialogLayer + 5;
    GameObject& card = W::DialogCard(*panel, {900, 820}, "Free coins");
    W::Icon(card, MenuIcons::kVideo, Anchor::Top, {0, -220}, 150);
    Line(card, "VideoText", Anchor::Top, {0, -400}, {800, 140},
         "Watch a video for +" + std::to_string(SelectPlayer::kVideoCoins) + " coins", 56);
    UIButton& watch = W::Pill(card, "WatchVideo", Anchor::Bottom, {-210, 60}, {380, 150}, W::kGreen,
                              MenuIcons::kVideo, "Watch", 64);
    UIButton& close = W::Pill(card, "HideVideoPanel", Anchor::Bottom, {210, 60}, {380, 150}, W::kBlue,
                              nullptr, "Close", 64);
    const Handle<SelectPlayer> handle(&select);
    watch.onClick = [handle](std::string_view) {
        Click();
        if (SelectPlayer* s = handle.get()) {
            s->HideVideoPanel();
            s->WatchTv();
        }
    };
    Bind(close, select, &SelectPlayer::HideVideoPanel);
    Focus(*panel, select, &SelectPlayer::HideVideoPanel, &watch);
    // Switched off once its contents are in place, so the room opens without it.
    panel->SetActive(false);
    select.VideoPanel = panel;
}

// The room stays up behind its dialogs and the clothes list; the list stays behind the note.
void KeepRoomBehind(const PageTables::Built& pages) {
    // Each page named here needs a PanelAnim: the pages' own pointers are used without a test. The
    // note ends up with two entries, the room and the clothes list, because it can open over
    // either.
    auto anim = [&](const char* page) { return pages.Panel(page)->GetComponent<PanelAnim>(); };
    PanelAnim* room = anim("Panel_Main");
    for (const char* page : {"Panel_BuyPlayer", "Panel_ClothesList", "Panel_NoEnoughCoin"}) {
        anim(page)->page.ignoring_panels.emplace_back(room);
    }
    anim("Panel_NoEnoughCoin")->page.ignoring_panels.emplace_back(anim("Panel_ClothesList"));
}

void WatchVideoReadiness(SelectPlayer& select, GameObject& gift) {
    // The component sits on the room's own object. It handles the gift through shownWhileReady,
    // while the note's video row is left to SelectPlayer through onChange.
    auto& ready = select.gameObject().AddComponent<RewardedVideoReady>();
    ready.shownWhileReady.emplace_back(&gift);
    const Handle<SelectPlayer> handle(&select);
    ready.onChange = [handle](bool now) {
        SelectPlayer* s = handle.get();
        if (!s) return;
        if (now) {
            s->ShowNoCoinPanel();
        } else {
            s->CancelWatchTV();
        }
    };
}
}  // namespace

void DressUpPage::Build(const PageTables::Built& pages, SelectPlayer& select) {
    // Both icon sets are registered before the builders start naming icons from them.
    HudIcons::Register();
    MenuIcons::Register();
    GameObject& room = *pages.Panel("Panel_Main");
    BuildCoins(room, select);
    BuildTitle(room);
    BuildBack(room, select);
    UIButton& first = BuildAnimalCards(room, select);
    BuildSlots(room, select);
    GameObject& gift = BuildVideoGift(room, select);
    // Has to follow BuildAnimalCards, which makes the button that takes the first focus.
    Focus(room, select, &SelectPlayer::GoMenuScene, &first);
    BuildClothesList(*pages.Panel("Panel_ClothesList"), select);
    BuildBuyPlayer(*pages.Panel("Panel_BuyPlayer"), select);
    BuildNoEnoughCoin(*pages.Panel("Panel_NoEnoughCoin"), select);
    BuildVideoPanel(*pages.root, select);
    KeepRoomBehind(pages);
    WatchVideoReadiness(select, gift);
}

}  // namespace lanehop
