/*
 * Builds the missions dialog: a card with the set's heading, three mission rows, a reward line and
 * a Back button. Row creates the widgets of one mission and returns them as RowWidgets, and Place
 * and Reward store them in the Missions component on the same panel. The page puts in no mission
 * data itself: texts start empty, ticks hidden and bars at zero.
 */
#include "content/ui/MissionsPage.h"

#include <string>

#include "content/ui/HudIcons.h"
#include "content/ui/MenuDialogs.h"
#include "content/ui/MenuWidgets.h"
#include "content/ui/MissionIcons.h"
#include "menus/MainMenuScreens.h"
#include "menus/Missions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

namespace {
using W = MenuWidgets;
using Anchor = UIRect::Anchor;

constexpr Vector2 kCard{960, 1640};
constexpr Vector2 kRow{880, 300};
// Rows start at 300, 630 and 960 below the card's top. Each is 300 high, which leaves 30 between
// them.
constexpr float kRowsTop = 300;
constexpr float kRowStep = 330;
constexpr Vector2 kBar{500, 56};
const Color kRowPlate = Colors::FromHex(0x2A3350, 0.9f);
const Color kBarTrack = Colors::FromHex(0x05060A, 0.7f);

struct RowWidgets {
    UILabel* task;
    GameObject* tick;
    UISprite* bar;
    UILabel* value;
};

UISprite& Bar(GameObject& row, const std::string& name) {
    UIRect& track = W::Node(row, name + "Track", Anchor::BottomLeft, {40, 50}, kBar);
    W::Plate(track, kBarTrack, kBar.y * 0.5f);
    // The zero size is only a start; Stretch then makes the fill as large as its track. Progress
    // is shown through the fill amount, not by resizing the rect.
    UIRect& fill = W::Node(track.gameObject(), name, Anchor::Center, {}, {0, 0});
    fill.Stretch(0, 0, 0, 0);
    UISprite& bar = W::Plate(fill, W::kGreen, kBar.y * 0.5f);
    bar.setFillAmount(0.0f);
    return bar;
}

// Here n counts from 1 and goes into the object names, so 2 gives "task2", "task2_Tickmark" and
// "Mission2_Slider", while Place reads the same row at index 1.
RowWidgets Row(GameObject& card, int n) {
    const std::string k = std::to_string(n);
    UIRect& row = W::Node(card, "MissionRow" + k, Anchor::Top,
                          {0, -kRowsTop - kRowStep * static_cast<float>(n - 1)}, kRow);
    W::Plate(row, kRowPlate, 36);
    GameObject& go = row.gameObject();
    UILabel& task =
        W::Text(W::Node(go, "task" + k, Anchor::TopLeft, {40, -40}, {660, 110}), "", 66, TextAlign::Left, 4);
    GameObject& tick = W::Icon(go, MissionIcons::kTick, Anchor::TopRight, {-40, -35}, 120).gameObject();
    // Icon named the object after its sprite, so it gets its row's own name here.
    tick.name = "task" + k + "_Tickmark";
    tick.SetActive(false);
    UISprite& bar = Bar(go, "Mission" + k + "_Slider");
    UILabel& value = W::Text(W::Node(go, "Mission" + k + "_Value", Anchor::BottomRight, {-40, 38}, {300, 80}),
                             "", 58, TextAlign::Right, 4);
    value.color = W::kGold;
    return {&task, &tick, &bar, &value};
}

// The parameter is a reference to exactly three rows, so an array of another length does not
// compile.
void Place(Missions& missions, const RowWidgets (&rows)[3]) {
    missions.task1 = rows[0].task;
    missions.task2 = rows[1].task;
    missions.task3 = rows[2].task;
    missions.task1_Tickmark = rows[0].tick;
    missions.task2_Tickmark = rows[1].tick;
    missions.task3_Tickmark = rows[2].tick;
    missions.Mission1_Slider = rows[0].bar;
    missions.Mission2_Slider = rows[1].bar;
    missions.Mission3_Slider = rows[2].bar;
    missions.Mission1_Value = rows[0].value;
    missions.Mission2_Value = rows[1].value;
    missions.Mission3_Value = rows[2].value;
}

void Reward(GameObject& card, Missions& missions) {
    // The result is 1280, which is 20 below the end of the last row at 1260. The line ends at
    // 1390, and the Back button's top is at 1430 on a card 1640 high, so a taller row or a fourth
    // one needs a taller card.
    const float top = kRowsTop + kRowStep * 3.0f - 10.0f;
    UIRect& row = W::Node(card, "MissionReward", Anchor::Top, {0, -top}, {kRow.x, 110});
    GameObject& go = row.gameObject();
    W::Text(W::Node(go, "MissionRewardCaption", Anchor::Left, {40, 0}, {420, 100}), "Reward", 66,
            TextAlign::Right, 4);
    W::Icon(go, HudIcons::kCoin, Anchor::Left, {490, 0}, 90);
    UILabel& amount = W::Text(W::Node(go, "MissionRewardAmount", Anchor::Left, {600, 0}, {260, 100}), "", 72,
                              TextAlign::Left, 5);
    amount.color = W::kGold;
    missions.rewardRow = &go;
    missions.rewardText = &amount;
}
}  // namespace

void MissionsPage::Build(GameObject& panel, MainMenuScreens& menu) {
    // The rows and the reward line refer to their icons by name, so both sets are registered
    // before anything is built.
    HudIcons::Register();
    MissionIcons::Register();
    GameObject& card = W::DialogCard(panel, kCard, "Missions");
    auto& missions = panel.AddComponent<Missions>();
    missions.setText = &W::Text(W::Node(card, "MissionSet", Anchor::Top, {0, -185}, {800, 90}), "", 58,
                                TextAlign::Center, 4);
    const RowWidgets rows[3] = {Row(card, 1), Row(card, 2), Row(card, 3)};
    Place(missions, rows);
    Reward(card, missions);
    missions.MissionParent = &panel;
    // Read once, at build time, so the menu must already have its parent set.
    missions.mainMenuParent = menu.MainMenuParent;
    UIButton& close =
        W::Pill(card, "CloseMission", Anchor::Bottom, {0, 60}, {520, 150}, W::kBlue, nullptr, "Back", 72);
    MenuDialogs::Dispatcher(panel, menu).firstSelected = &close;
}

}  // namespace lanehop
