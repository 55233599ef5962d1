// AutoShopper: the built-in player's shopping. Between runs, on the main menu, it now and then spends
// its coins as a player would: an upgrade in the power-up store, the next chapter on the map, an animal
// or a piece of clothing in the dressing room; and every few visits it looks at its missions, whose
// finished sets pay when the panel opens. An errand is a list of presses on named buttons of named
// pages, each waiting until its button is shown (and, where the errand goes to another scene, until
// that scene is up). A button that does not come within a few seconds ends the errand, so a changed
// layout never stalls the player: it goes back to playing.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace lanehop {

class AutoShopper {
public:
    // Presses a shown button of a page the way the player does; false while it is not there.
    using Press = std::function<bool(std::string_view page, std::string_view button)>;

    float pressGap = 0.6f;      // real seconds between two presses of an errand
    float stepTimeout = 10.0f;  // real seconds a press may wait for its button or scene
    int reserve = 100;          // coins it keeps for continues
    int missionsEvery = 2;      // it looks at the missions every this many visits to the menu; 0: never

    // Whether the wallet would buy something now: a reason to go to the menu rather than play again.
    bool Wants() const;
    // The player is back on the main menu after a run (or a scene of its own errand).
    void NewVisit();
    // On the main menu between runs: maybe starts an errand; true when one started.
    bool Plan(float now);
    // Makes the errand's next press when it is due; false when no errand is under way.
    bool Step(const Press& press, float now);
    bool busy() const { return !steps_.empty(); }
    int errands() const { return errands_; }
    int abandoned() const { return abandoned_; }

private:
    struct Action {
        std::string page;  // empty: wait for the scene
        std::string button;
        std::string scene;    // for a wait: the scene to be active
        float after = 0.0f;   // real seconds to wait after the press, for what it set moving
        bool decide = false;  // look at the dressing room and plan the presses that follow
    };
    enum class Wish { Upgrade, Chapter, DressingRoom, Count };

    bool PlanWish(Wish wish, int spendable);
    bool PlanUpgrade(int spendable);
    bool PlanChapter(int spendable);
    bool PlanDressingRoom(int spendable);
    void DecideInDressingRoom();
    bool BuyAnimal(int spendable);
    bool BuyClothes(int spendable);
    void PlanMissions();
    void Begin(float now);
    void Abandon();

    std::deque<Action> steps_;
    float stepSince_ = 0.0f;
    float nextAt_ = 0.0f;
    int visits_ = 0;
    int roomVisits_ = 0;
    bool missionsLooked_ = false;  // this visit
    int nextWish_ = 0;
    int errands_ = 0;
    int abandoned_ = 0;
};

}  // namespace lanehop
