// The in-game leaderboard page on the widget kit: its rows in order with local dates, read again each
// time it shows; the empty board; the back button and the back key; and its layout on an upright
// phone and a landscape window.
#include "content/ui/LeaderboardPage.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "menus/HalcyLeaderBoards.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UIFixture.h"
#include "platform/ui/UILabel.h"

namespace lanehop::test {
namespace {

using std::chrono::system_clock;

// Noon on the player's clock, so the page's local date is this day in any time zone.
system_clock::time_point LocalNoon(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&t));
}

class LeaderboardPageTest : public UIFixture {
protected:
    // Far east of UTC, so a page that showed the UTC day would show the day before.
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) savedTz = tz;
        ::setenv("TZ", "XST-14", 1);
        ::tzset();
        UIFixture::SetUp();
        Debug::SetEchoToStderr(false);
        PrefsStore::ResetForTests();
        GameServices::Install(&services);
        services.clock = [this] { return when; };
        services.Activate();
        services.SignIn({});
        Frames(1);
        GameObject* panel = GameObject::Create("Leaderboard");
        panel->AddComponent<UIRect>().Stretch(0, 0, 0, 0);
        page = &LeaderboardPage::Build(*panel);
        panel->SetActive(false);
        Frames(1);
    }
    void TearDown() override {
        UIFixture::TearDown();
        GameServices::Install(nullptr);
        PrefsStore::ResetForTests();
        Debug::SetEchoToStderr(true);
        if (savedTz) {
            ::setenv("TZ", savedTz->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    void Score(std::int64_t score, system_clock::time_point at) {
        when = at;
        services.ReportScore(score, HalcyLeaderBoards::BestDistanceLeaderboard, {});
    }
    static GameObject& Named(std::string_view name) {
        GameObject* found = nullptr;
        World::ForEachObject([&](GameObject& go) {
            if (!found && go.name == name) found = &go;
        });
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static std::string TextOf(const std::string& name) { return Named(name).GetComponent<UILabel>()->text; }
    // Each shown row as "rank distance date".
    std::vector<std::string> ShownRows() const {
        std::vector<std::string> shown;
        for (const LeaderboardPage::Row& r : page->rows) {
            if (!r.plate->activeInHierarchy()) continue;
            shown.push_back(r.rank->text + " " + r.distance->text + " " + r.date->text);
        }
        return shown;
    }
    bool IsOpen() const { return page->gameObject().activeSelf(); }
    void Click(std::string_view button) {
        const Vector2 at = Named(button).GetComponent<UIRect>()->screenRect().center();
        Down(at);
        Up(at);
    }

    std::optional<std::string> savedTz;
    LocalGameServices services;
    system_clock::time_point when{};
    LeaderboardPage* page = nullptr;
};

TEST_F(LeaderboardPageTest, TheProvidersDisplayOpensThePageWithItsRowsBestFirstAndTheirLocalDates) {
    Score(420, LocalNoon(2024, 3, 5));
    Score(1980, LocalNoon(2024, 2, 29));
    Score(77, LocalNoon(2023, 12, 31));
    services.ShowLeaderboard();
    Frames(1);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(ShownRows(),
              (std::vector<std::string>{"1 1980 2024-02-29", "2 420 2024-03-05", "3 77 2023-12-31"}));
    EXPECT_FALSE(page->emptyBoard->activeSelf());
    EXPECT_EQ(TextOf("LeaderboardTitle"), "Leaderboard");
}

// A score set while the page was away shows on its next opening; a page left open reads again when
// it is asked for once more.
TEST_F(LeaderboardPageTest, ThePageReadsItsRowsAgainEachTimeItIsShown) {
    Score(300, LocalNoon(2024, 5, 1));
    page->Open();
    Frames(1);
    EXPECT_EQ(ShownRows().size(), 1u);
    page->Close();
    Score(500, LocalNoon(2024, 5, 2));
    page->Open();
    Frames(1);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"1 500 2024-05-02", "2 300 2024-05-01"}));
    Score(900, LocalNoon(2024, 5, 3));
    services.ShowLeaderboard();
    EXPECT_EQ(ShownRows().front(), "1 900 2024-05-03");
}

TEST_F(LeaderboardPageTest, AnEmptyBoardShowsItsLineAndNoRows) {
    page->Open();
    Frames(1);
    EXPECT_TRUE(ShownRows().empty());
    ASSERT_TRUE(page->emptyBoard->activeInHierarchy());
    EXPECT_EQ(page->emptyBoard->GetComponent<UILabel>()->text, LeaderboardPage::kEmptyText);
    EXPECT_TRUE(page->emptyBoard->GetComponent<UIRect>()->laidOut());
}

TEST_F(LeaderboardPageTest, TheBackButtonAndTheBackKeyCloseThePage) {
    const struct {
        const char* name;
        bool byKey;
    } cases[] = {{"BackButton", false}, {"BackKey", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page->Open();
        Frames(1);
        ASSERT_TRUE(IsOpen());
        if (c.byKey) {
            Tap(KeyCode::Escape);
        } else {
            Click(LeaderboardPage::kCloseButton);
        }
        EXPECT_FALSE(IsOpen());
    }
}

// With the page switcher in charge, closing is its business: the page hands it over.
TEST_F(LeaderboardPageTest, ClosingGoesThroughOnCloseWhenTheSceneSetsIt) {
    int asked = 0;
    page->onClose = [&] { ++asked; };
    page->Open();
    Frames(1);
    Click(LeaderboardPage::kCloseButton);
    Tap(KeyCode::Escape);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(IsOpen());
}

struct WindowCase {
    const char* name;
    int width;
    int height;
};

class LeaderboardLayoutTest : public LeaderboardPageTest, public ::testing::WithParamInterface<WindowCase> {};

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// A full board: the title, captions, ten rows and the back button all on the card, the card in the
// window, and none over another.
TEST_P(LeaderboardLayoutTest, AFullBoardFitsTheWindowWithNothingOverAnother) {
    const WindowCase& c = GetParam();
    SetWindow(c.width, c.height);
    for (int i = 0; i < 10; ++i) Score(100000 - i * 1111, LocalNoon(2024, 12, 1 + i));
    page->Open();
    Frames(2);
    ui.Layout(c.width, c.height);
    const ScreenRect window{0.0f, 0.0f, static_cast<float>(c.width), static_cast<float>(c.height)};
    const ScreenRect card = Named("LeaderboardCard").GetComponent<UIRect>()->screenRect();
    EXPECT_TRUE(Inside(card, window));
    std::vector<std::string> names = {"LeaderboardMedal", "LeaderboardTitle", "LeaderboardCaptions",
                                      LeaderboardPage::kCloseButton};
    for (int i = 1; i <= 10; ++i) names.push_back("Row" + std::to_string(i));
    std::vector<ScreenRect> rects;
    for (const std::string& n : names) {
        const UIRect& rect = *Named(n).GetComponent<UIRect>();
        EXPECT_TRUE(rect.laidOut()) << n;
        EXPECT_TRUE(Inside(rect.screenRect(), card)) << n;
        rects.push_back(rect.screenRect());
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << names[i] << " over " << names[j];
        }
    }
    // Each row's three columns stay apart too.
    const std::string cells[] = {"Row10Rank", "Row10Distance", "Row10Date"};
    for (std::size_t i = 0; i < 3; ++i) {
        const ScreenRect a = Named(cells[i]).GetComponent<UIRect>()->screenRect();
        EXPECT_TRUE(Inside(a, rects.back())) << cells[i];
        for (std::size_t j = i + 1; j < 3; ++j) {
            EXPECT_FALSE(Overlap(a, Named(cells[j]).GetComponent<UIRect>()->screenRect())) << cells[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LeaderboardLayoutTest,
                         ::testing::Values(WindowCase{"Phone540x960", 540, 960},
                                           WindowCase{"Landscape1280x720", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanehop::test
