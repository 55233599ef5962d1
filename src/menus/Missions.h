// Missions: the missions panel. Every time it is shown it ticks the current set's done tasks, arms
// the HUD's notice for the open ones and, once all three are done, pays the set's reward and begins
// the next set. The first time it is shown in a scene it also writes the texts, counts and bars (and
// on the very first showing ever, begins set 1). The runner and the input count the tasks down
// during runs in saved counters; this panel only reads them and puts them at their targets.
#pragma once

#include <string>
#include <string_view>

#include "menus/MissionSets.h"
#include "platform/engine/Component.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

class Missions : public Component {
public:
    static inline Missions* Static = nullptr;
    // Sets completed since the process started (for the report).
    static inline int setsCompleted = 0;

    // Scene data: one entry per row of the panel.
    Handle<UILabel> task1, task2, task3;
    Handle<GameObject> task1_Tickmark, task2_Tickmark, task3_Tickmark;
    Handle<UISprite> Mission1_Slider, Mission2_Slider, Mission3_Slider;  // bars: fill amount is the value
    Handle<UILabel> Mission1_Value, Mission2_Value, Mission3_Value;
    Handle<GameObject> mainMenuParent, MissionParent;
    // Scene data, may be absent: which set is on, its reward and the row that shows it, written with
    // the set's texts; once every set is done the reward row goes and setText says so.
    Handle<UILabel> setText, rewardText;
    Handle<GameObject> rewardRow;

    static constexpr std::string_view kAllDone = "All missions completed!";

    void OnButtonClick(std::string_view name);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // The value a row's bar shows: whole targets done, so 0 until the task is done.
    static int SliderValue(int target, int counter);
    // A row's count, "done/target".
    static std::string Progress(int target, int counter);

private:
    struct Row {
        UILabel* task;
        GameObject* tick;
        UISprite* slider;
        UILabel* value;
    };
    Row RowAt(int slot) const;

    void MarkTasks(const MissionSets::Set& set);
    void Complete(int number, const MissionSets::Set& set);
    void BeginFirstSet();
    void ShowSet(const MissionSets::Set& set);
    void WriteSetInfo(int number, const MissionSets::Set* set);
};

}  // namespace lanehop
