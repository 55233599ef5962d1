/*
 * Moves the player through the mission sets using saved values only: the number under K::Mission
 * picks the set, and each task's counter runs down from its target to 0. OnEnable marks the rows
 * and, if all tasks are done, lets Complete store the next set and pay. Start comes after the
 * first OnEnable and reads the number again, since Complete may have raised it, then writes the
 * texts, counts and bars.
 */
#include "menus/Missions.h"

#include "platform/engine/Debug.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/PrefsKeys.h"
#include "core/TotalCoins.h"
#include "menus/SoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

namespace {
namespace K = PrefsKeys;

int Counter(const MissionSets::Task& task) {
    return PrefsStore::GetInt(task.counter, K::MissionCounterDefault);
}

bool Done(const MissionSets::Task& task) {
    // A counter that has gone below zero is done as well.
    return Counter(task) <= 0;
}

bool AllDone(const MissionSets::Set& set) {
    return std::all_of(set.tasks.begin(), set.tasks.end(), Done);
}

void SetText(UILabel* label, std::string_view text) {
    if (label) label->text = text;
}

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Paid into the balance as well as remembered as the last reward, so the reward can be spent.
void PayReward(int reward) {
    PrefsStore::SetInt(K::AddMissionCoins, reward);
    // The reward takes one route or the other, never both; without a wallet it goes straight to
    // the stored balance.
    if (TotalCoins* wallet = TotalCoins::Static) {
        wallet->AddCoins(reward);
    } else {
        TotalCoins::StoreChange(reward);
    }
}
}  // namespace

// The pointers are raw and may be null, so a Row is fetched afresh for each use and its members
// are tested before use. Any slot other than 0 or 1 gives the third row.
Missions::Row Missions::RowAt(int slot) const {
    switch (slot) {
        case 0:
            return {task1.get(), task1_Tickmark.get(), Mission1_Slider.get(), Mission1_Value.get()};
        case 1:
            return {task2.get(), task2_Tickmark.get(), Mission2_Slider.get(), Mission2_Value.get()};
        default:
            return {task3.get(), task3_Tickmark.get(), Mission3_Slider.get(), Mission3_Value.get()};
    }
}

int Missions::SliderValue(int target, int counter) {
    if (target <= 0) return 0;
    // Taken in 64 bits because a target less a very negative counter can pass the range of int.
    // The division drops the remainder: target 3000 with counter 1 gives 2999 / 3000 = 0, and
    // counter 0 gives 1.
    const std::int64_t done = static_cast<std::int64_t>(target) - counter;
    return static_cast<int>(std::clamp<std::int64_t>(done / target, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Target 3000 with counter 2990 gives "10/3000". Nothing is clamped, so counter -5 gives
// "3005/3000".
std::string Missions::Progress(int target, int counter) {
    const std::int64_t done = static_cast<std::int64_t>(target) - counter;
    return std::to_string(done) + "/" + std::to_string(target);
}

// Each opening.
void Missions::OnEnable() {
    const int number = PrefsStore::GetInt(K::Mission, K::MissionDefault);
    const MissionSets::Set* set = MissionSets::Get(number);
    if (!set) return;
    MarkTasks(*set);
    // Comes after MarkTasks, so that Complete can replace the done texts and take the ticks away
    // again.
    if (AllDone(*set)) Complete(number, *set);
}

void Missions::MarkTasks(const MissionSets::Set& set) {
    for (int slot = 0; slot < 3; ++slot) {
        const MissionSets::Task& task = set.tasks[static_cast<std::size_t>(slot)];
        const Row row = RowAt(slot);
        const bool done = Done(task);
        if (done) {
            // Ticks are only switched on here; Complete hides them when a new set begins.
            Show(row.tick, true);
        } else if (!task.notice.empty()) {
            PrefsStore::SetInt(task.notice, K::NoticeArmed);
        }
        SetText(row.task, done ? task.eachOpeningDone : task.eachOpening);
    }
}

// The reward goes in last: the wallet commits at once, so the new set and the payment reach the
// disk together and a set is never paid twice.
void Missions::Complete(int number, const MissionSets::Set& set) {
    // Null after set 10: the rows then keep their texts and ticks, and the stored number becomes
    // 11, for which OnEnable returns early.
    const MissionSets::Set* next = MissionSets::Get(number + 1);
    if (next) {
        // Sets share counters, so the old values must go: coins left at 0 by set 1 would make set
        // 2's coins task done at once.
        for (const MissionSets::Task& task : next->tasks) PrefsStore::SetInt(task.counter, task.target);
    }
    PrefsStore::SetInt(K::Mission, number + 1);
    if (next) {
        for (int slot = 0; slot < 3; ++slot) {
            const Row row = RowAt(slot);
            SetText(row.task, next->tasks[static_cast<std::size_t>(slot)].begins);
            Show(row.tick, false);
        }
    }
    WriteSetInfo(number + 1, next);
    ++setsCompleted;
    Debug::Log("Mission set " + std::to_string(number) + " completed, reward " + std::to_string(set.reward));
    PayReward(set.reward);
}

// First display in this scene.
void Missions::Start() {
    Static = this;
    // Must come before the number is read below, because BeginFirstSet raises it.
    if (PrefsStore::GetInt(K::StartDailes, K::StartDailesDefault) < 1) BeginFirstSet();
    // The ticks stay as the opening set them (built hidden, shown only for done tasks), so a first
    // task done in the last run keeps its tick like the other two.
    const int number = PrefsStore::GetInt(K::Mission, K::MissionDefault);
    const MissionSets::Set* set = MissionSets::Get(number);
    if (set) ShowSet(*set);
    WriteSetInfo(number, set);
}

// Whatever the counters held before, set 1 starts from its targets.
void Missions::BeginFirstSet() {
    for (const MissionSets::Task& task : MissionSets::Get(MissionSets::kFirst)->tasks) {
        PrefsStore::SetInt(task.counter, task.target);
    }
    // Adds one to the stored number, so it lands on set 1 only from 0.
    PrefsStore::SetInt(K::Mission, PrefsStore::GetInt(K::Mission, K::MissionDefault) + 1);
    // Raising this from 0 to 1 fails the "< 1" test in Start, so set 1 is not begun again.
    PrefsStore::SetInt(K::StartDailes, PrefsStore::GetInt(K::StartDailes, K::StartDailesDefault) + 1);
}

void Missions::ShowSet(const MissionSets::Set& set) {
    for (int slot = 0; slot < 3; ++slot) {
        const MissionSets::Task& task = set.tasks[static_cast<std::size_t>(slot)];
        const Row row = RowAt(slot);
        const int counter = Counter(task);
        SetText(row.task, task.firstDisplay);
        SetText(row.value, Progress(task.target, counter));
        if (row.slider) row.slider->setFillAmount(static_cast<float>(SliderValue(task.target, counter)));
    }
}

void Missions::WriteSetInfo(int number, const MissionSets::Set* set) {
    if (UILabel* label = setText.get()) {
        // Without a set, 11 and above gives the closing line, while a number below 1 leaves the
        // label blank.
        label->text = set ? "Set " + std::to_string(number) + " of " + std::to_string(MissionSets::kLast)
                      : number >= MissionSets::kFinished ? std::string(kAllDone)
                                                         : std::string();
    }
    SetText(rewardText.get(), set ? std::to_string(set->reward) : std::string());
    Show(rewardRow.get(), set != nullptr);
}

void Missions::OnButtonClick(std::string_view name) {
    if (name != "Close") return;
    if (SoundController* sound = SoundController::Static) sound->playSoundFromName("Click");
    Show(MissionParent.get(), false);
    Show(mainMenuParent.get(), true);
}

void Missions::OnDestroy() {
    // Another panel's Start may have taken Static over, and that one must stay.
    if (Static == this) Static = nullptr;
}

}  // namespace lanehop
