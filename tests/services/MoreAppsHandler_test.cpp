// The more-apps page against a loopback server: the first start without a cache, a second start on
// the cache, a new version replacing it, a same version changing nothing, the day's one look, and
// everything a server may get wrong (bad text, bad names, bad pictures, bad servers) leaving the page
// as it was with a line in the log. Named Http... so that `ctest -R Http` runs them with the client's.
#include "services/MoreAppsHandler.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/PrefsKeys.h"
#include "platform/engine/Debug.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpSystem.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Texture.h"
#include "platform/sdk/CacheFolder.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/sdk/WallClock.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/AppItemLoader.h"
#include "platform/ui/UIAppList.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScrollList.h"
#include "services/CrossPromoSettings.h"
#include "services/MorePanelController.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace lanehop::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// A clock that stands still until a test moves `now`, so a change of day happens when the test
// says so and not when the real midnight passes. It starts at 15:00 on 3 January 2027; the tests
// expect that to be stored as "01/03/2027 00:00:00", month first and with the time of day dropped.
class FixedClock final : public WallClock {
public:
    local_seconds now = local_days{year{2027} / 1 / 3} + hours{15};
    local_seconds LocalNow() const override { return now; }
};

// A picture of one colour, as the bytes a server would send.
std::string Jpeg(int side, const Color& colour) {
    Texture picture(side, side, colour);
    return ImageFile::EncodeJpeg(picture);
}

// Goes by way of a file, since the picture is written with SavePng and then read back as bytes.
// The check is an EXPECT because gtest's ASSERT macros return without a value and so cannot be
// used in a function that returns a string.
std::string Png(int side, const Color& colour) {
    Texture picture(side, side, colour);
    // A file of this process's own: the tests of other processes write theirs at the same time.
    const std::string path = ::testing::TempDir() + "lanehop-icon-" + std::to_string(::getpid()) + ".png";
    EXPECT_TRUE(ImageFile::SavePng(path, picture.pixels(), side, side));
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::remove(path.c_str());
    return bytes;
}

// A PNG header that claims a picture of 20,000 pixels a side, and nothing after it.
std::string HugePngHeader() {
    // The lengths are given by hand because the later pieces hold zero bytes, at which a plain C
    // string would end. Width and height are four bytes each, high byte first: 00 00 4e 20 is
    // 0x4e20, or 20,000.
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    bytes += std::string("\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 13);
    return bytes;
}

// What the server serves: the list and the icons under /image/, changed by each test, and the
// requests it saw.
struct Site {
    // Requests are answered on the server's side while the test runs its frames, so the handlers
    // and the two methods below take this lock. Tests fill `icons` directly without it, which they
    // do before placing a page, while no request is under way.
    std::mutex lock;
    std::string descriptor;
    std::map<std::string, std::string> icons;
    std::map<std::string, int> hits;

    void Set(std::string text) {
        std::lock_guard guard(lock);
        descriptor = std::move(text);
    }
    // A path that was not asked for gives 0, because operator[] adds a zero entry for it.
    int Hits(const std::string& path) {
        std::lock_guard guard(lock);
        return hits[path];
    }
};

// Each app is name, package, icon, in that order. The strings go in unescaped, so a caller who
// needs a special character writes the JSON escape itself: "a\\\\b" in C++ becomes a\\b in the
// text, which JSON reads as a\b.
std::string Descriptor(int version, const std::vector<std::array<std::string, 3>>& apps) {
    std::string text = "{\"Version\": " + std::to_string(version) + ", \"games\": [";
    for (std::size_t i = 0; i < apps.size(); ++i) {
        if (i) text += ", ";
        text += "{\"name\": \"" + apps[i][0] + "\", \"pkg\": \"" + apps[i][1] + "\", \"icon\": \"" +
                apps[i][2] + "\"}";
    }
    return text + "]}";
}

const std::string kThreeApps = Descriptor(1, {{"Puzzle Ponds", "com.example.ponds", "ponds"},
                                              {"Rocket Hopper", "com.example.rocket", "rocket"},
                                              {"Tiny Chef", "com.example.chef", "chef"}});

// Gives each test its own folder, empty saved settings, a fixed clock and a loopback server, and
// hooks them into the engine's global slots. Place builds the page, Settle runs it to rest, and
// Restart imitates a new process while the folder, settings, clock and server's counts stay.
class HttpMoreAppsTest : public EngineFixture {
protected:
    void SetUp() override {
        // Has to come first: it clears the loop's systems, so the HTTP system added further down
        // would be lost if this ran after it.
        EngineFixture::SetUp();
        PrefsStore::ResetForTests();
        WallClock::Install(&clock);
        // The process id and the test's name keep apart tests that run at the same time. The cache
        // sits one level below this folder, so a file that climbed out of it through ".." would
        // land in `folder`, where a test can look for it.
        folder = fs::path(::testing::TempDir()) /
                 ("lanehop-more-apps-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "cache");
        CacheFolder::SetPath((folder / "cache").string());
        GameLoop::AddSystem(&answers);
        HttpClient::SetCurrent(&client);
        UrlOpener::SetHandler([this](std::string_view url) { opened.emplace_back(url); });
        // A static flag outlives the objects of the test before, so it has to be lowered by hand
        // or the page would count its look at the server as done.
        MoreAppsHandler::_updatesChecked = false;
        // One real icon is a PNG and the other two are JPEGs, so the check that all three are kept
        // as JPEG covers a converted picture as well. The last two entries are bodies that must
        // not be kept as icons.
        site.icons = {{"ponds", Png(48, Colors::FromHex(0x1E88E5))},
                      {"rocket", Jpeg(64, Colors::FromHex(0x6A1B9A))},
                      {"chef", Jpeg(32, Colors::FromHex(0xEF6C00))},
                      {"notapicture", "<html>hello</html>"},
                      {"huge", HugePngHeader()}};
        site.Set(kThreeApps);
        Debug::SetEchoToStderr(false);
    }
    void TearDown() override {
        // The objects go first, while the client, clock and cache folder they may use are still
        // installed. The global slots are emptied next, because the clock and the client are
        // members of this fixture and the URL handler captures it: left in place, they would
        // dangle once the test is gone.
        World::DestroyAll();
        Debug::SetEchoToStderr(true);
        UrlOpener::SetHandler(nullptr);
        HttpClient::SetCurrent(nullptr);
        CacheFolder::SetPath({});
        WallClock::Install(nullptr);
        PrefsStore::ResetForTests();
        fs::remove_all(folder);
        EngineFixture::TearDown();
    }

    static void AddPages(httplib::Server& http, Site& site) {
        http.Get("/list.json", [&site](const httplib::Request&, httplib::Response& res) {
            std::lock_guard guard(site.lock);
            ++site.hits["/list.json"];
            res.set_content(site.descriptor, "application/json");
        });
        // The group takes everything after /image/, slashes included, so a request for an odd name
        // would still arrive here and be counted.
        http.Get(R"(/image/(.+))", [&site](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard guard(site.lock);
            const std::string name = req.matches[1];
            // Counted before the lookup, so a request that ends in 404 counts too, and a count of
            // 0 means that no request came at all.
            ++site.hits["/image/" + name];
            const auto icon = site.icons.find(name);
            if (icon == site.icons.end()) {
                res.status = 404;
                return;
            }
            // Labelled as PNG whatever the bytes are: the JPEG icons and the HTML text go out
            // under the same type, so the page has to judge an icon by its content.
            res.set_content(icon->second, "image/png");
        });
    }

    // The page as the menu places it: the handler with its list, button and panel; a built-in list
    // of the given apps on the same object.
    MoreAppsHandler& Place(const std::string& url, std::vector<AppItemLoader::Item> builtIn = {}) {
        GameObject* viewport = GameObject::Create("MoreAppsList");
        viewport->AddComponent<UIRect>().Place(UIRect::Anchor::Center, {}, {880, 1000});
        viewport->AddComponent<UIScrollList>();
        GameObject* content = GameObject::Create("Content", &viewport->transform());
        content->AddComponent<UIRect>().Place(UIRect::Anchor::Top, {}, {840, 0});
        auto& list = viewport->AddComponent<UIAppList>();
        button = GameObject::Create("More");
        panel = GameObject::Create("MoreApps");
        GameObject* runner = GameObject::Create("MoreAppsHandler");
        if (!builtIn.empty()) runner->AddComponent<AppItemLoader>().items = std::move(builtIn);
        auto& handler = runner->AddComponent<MoreAppsHandler>();
        handler.list = &list;
        handler._moreAppsBtn = button;
        handler._moreAppsPanel = panel;
        handler.configFileUrl = url;
        handler.imageServerUrl = MoreAppsHandler::ImagesBeside(url);
        handler.descriptorLimits = Quick(handler.descriptorLimits);
        handler.iconLimits = Quick(handler.iconLimits);
        // No frame has run yet, so a caller can still change the handler's fields before the page
        // starts; the cancelling test puts longer limits back this way.
        return handler;
    }

    // Shortens the times and the speed rule and leaves every other limit as the handler set it, so
    // a test of an oversized body still meets the handler's own size limit.
    static HttpLimits Quick(HttpLimits limits) {
        limits.connectTimeoutMs = 1000;
        limits.totalTimeoutMs = 1500;
        limits.lowSpeedBytesPerSecond = 100;
        limits.lowSpeedSeconds = 1;
        return limits;
    }

    // Frames until the page has nothing under way; the seconds it took.
    double Settle(MoreAppsHandler& handler, double most = 20.0) {
        const auto start = steady_clock::now();
        // Gives the page time to begin its download before busy() is asked. Without these frames
        // the loop could find it idle because it had not started, and end at once.
        Frames(2);
        // The wait is measured in real time, since downloads take real time however fast the
        // frames run. Running out of `most` fails nothing here: the caller has to check busy() or
        // the seconds returned.
        while (handler.busy() && duration<double>(steady_clock::now() - start).count() < most) {
            Frames(1);
            std::this_thread::sleep_for(2ms);
        }
        Frames(2);
        return duration<double>(steady_clock::now() - start).count();
    }

    // A new process on the same folder: the scene goes, the once-a-process flag is down again.
    void Restart() {
        World::DestroyAll();
        Frames(1);
        MoreAppsHandler::_updatesChecked = false;
    }

    static std::vector<std::string> Names(const MoreAppsHandler& handler) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < handler.list->itemCount(); ++i)
            names.push_back(handler.list->itemName(i));
        return names;
    }

    // Reads up to 1 << 20 bytes (1,048,576). "(none)" equals no descriptor, so a missing file
    // shows up plainly in a failed comparison.
    static std::string CachedText() { return CacheFolder::Read("adsMore.json", 1 << 20).value_or("(none)"); }

    FixedClock clock;
    fs::path folder;
    // The order of these members matters. The server's set-up uses `site`, and `answers` is built
    // on `client`, so each is declared after what it needs; members are destroyed in reverse, so
    // the server is gone before the site it reads.
    Site site;
    LoopbackServer server{[this](httplib::Server& http, LoopbackServer&) { AddPages(http, site); }};
    HttpClient client;
    HttpSystem answers{client};
    GameObject* button = nullptr;
    GameObject* panel = nullptr;
    std::vector<std::string> opened;
};

// Two apps against the server's three, so the item count alone tells which list the page is
// showing.
const std::vector<AppItemLoader::Item> kBuiltIn = {
    {"MoreAppsPonds", "io.github.lanehop.ponds", "Puzzle Ponds"},
    {"MoreAppsChef", "io.github.lanehop.chef", "Tiny Chef"}};

TEST_F(HttpMoreAppsTest, AFirstStartFetchesTheListKeepsItAndItsIconsAndShowsTheApps) {
    MoreAppsHandler& page = Place(server.Url("/list.json"), kBuiltIn);
    Settle(page);
    EXPECT_EQ(Names(page), (std::vector<std::string>{"Puzzle Ponds", "Rocket Hopper", "Tiny Chef"}))
        << "the downloaded apps replace the built-in ones";
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(CachedText(), kThreeApps) << "kept as received";
    EXPECT_EQ(PrefsStore::GetString(PrefsKeys::UpdateAdsMoreTime1), "01/03/2027 00:00:00");
    for (const char* icon : {"ponds.png", "rocket.png", "chef.png"}) {
        const auto bytes = CacheFolder::Read(icon, 1 << 20);
        ASSERT_TRUE(bytes) << icon;
        EXPECT_EQ(ImageFile::Probe(*bytes).kind, ImageFile::Kind::Jpeg) << icon << " is kept as JPEG";
    }
    EXPECT_EQ(site.Hits("/list.json"), 1);

    // A press on an app opens its store page.
    GameObject* get = page.list->itemButton(1);
    ASSERT_NE(get, nullptr);
    get->GetComponent<UIButton>()->onClick("AppItem1");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=com.example.rocket");
    EXPECT_EQ(page.link, opened[0]);

    // The next start shows the cache at once and, on the day it was written, asks the server nothing.
    Restart();
    MoreAppsHandler& again = Place(server.Url("/list.json"));
    Settle(again);
    EXPECT_EQ(Names(again).size(), 3u);
    EXPECT_EQ(site.Hits("/list.json"), 1);
    EXPECT_EQ(site.Hits("/image/ponds"), 1) << "icons on disk are not fetched again";
    // The flag is up although this start sent no request: finding that the day's look was already
    // done counts as having checked.
    EXPECT_TRUE(MoreAppsHandler::_updatesChecked);
}

// No address, or a server nobody answers: the built-in list alone, and the button only with it.
TEST_F(HttpMoreAppsTest, WithoutAListTheButtonShowsOnlyForTheBuiltInApps) {
    struct Case {
        const char* what;
        std::string url;
        bool builtIn;
    };
    const Case cases[] = {
        {"no address, built-in list", "", true},
        {"no address, no built-in list", "", false},
        {"nobody listening, built-in list", "http://127.0.0.1:9/list.json", true},
        {"nobody listening, no built-in list", "http://127.0.0.1:9/list.json", false},
    };
    // A failed fetch leaves neither a cached list nor a date, which the last two checks of each
    // round confirm, so every case starts from the same empty state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        MoreAppsHandler& page = Place(c.url, c.builtIn ? kBuiltIn : std::vector<AppItemLoader::Item>{});
        Settle(page);
        EXPECT_EQ(button->activeSelf(), c.builtIn);
        EXPECT_EQ(page.list->itemCount(), c.builtIn ? 2u : 0u);
        EXPECT_FALSE(CacheFolder::Exists("adsMore.json"));
        EXPECT_FALSE(PrefsStore::HasKey(PrefsKeys::UpdateAdsMoreTime1));
    }
}

// The cache from an earlier day: the server is asked again, once.
class HttpMoreAppsCachedTest : public HttpMoreAppsTest {
protected:
    // Runs a whole first start to fill the cache with version 1, then moves to the next day. The
    // tests built on this begin with one request for the list and one for each icon already
    // counted.
    void SetUp() override {
        HttpMoreAppsTest::SetUp();
        MoreAppsHandler& first = Place(server.Url("/list.json"));
        Settle(first);
        ASSERT_EQ(Names(first).size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // Planted by hand under numbered names, which the first start did not write, so the
            // test with fewer apps can see which numbers are cleared away: with one app left, 0
            // stays and 1 and 2 go.
            ASSERT_TRUE(CacheFolder::Write("MoreAppIcon_" + std::to_string(i) + ".png", "old icon"));
        }
        Restart();
        clock.now += days{1};
    }
};

TEST_F(HttpMoreAppsCachedTest, TheSameVersionChangesNothingEvenIfItsAppsDiffer) {
    site.Set(Descriptor(1, {{"Other Game", "com.example.other", "other"}}));
    // The new app's icon can be fetched, so if the page wrongly took this list nothing would hide
    // the mistake: the app would appear.
    site.icons["other"] = Jpeg(16, Colors::white);
    MoreAppsHandler& page = Place(server.Url("/list.json"));
    Settle(page);
    EXPECT_EQ(site.Hits("/list.json"), 2) << "a later day looks again";
    EXPECT_EQ(CachedText(), kThreeApps);
    EXPECT_EQ(Names(page), (std::vector<std::string>{"Puzzle Ponds", "Rocket Hopper", "Tiny Chef"}));
    EXPECT_EQ(site.Hits("/image/other"), 0);
    EXPECT_EQ(PrefsStore::GetString(PrefsKeys::UpdateAdsMoreTime1), "01/03/2027 00:00:00")
        << "the date is that of the last cache write";
}

TEST_F(HttpMoreAppsCachedTest, ANewVersionWithFewerAppsRemovesTheSurplusIconsAndFetchesAllAgain) {
    const std::string next = Descriptor(2, {{"Tiny Chef", "com.example.chef", "chef"}});
    site.Set(next);
    MoreAppsHandler& page = Place(server.Url("/list.json"));
    Settle(page);
    EXPECT_EQ(CachedText(), next);
    EXPECT_EQ(Names(page), (std::vector<std::string>{"Tiny Chef"}));
    EXPECT_EQ(site.Hits("/image/chef"), 2) << "every icon is fetched again";
    EXPECT_TRUE(CacheFolder::Exists("MoreAppIcon_0.png"));
    EXPECT_FALSE(CacheFolder::Exists("MoreAppIcon_1.png"));
    EXPECT_FALSE(CacheFolder::Exists("MoreAppIcon_2.png"));
    EXPECT_FALSE(CacheFolder::Exists("ponds.png")) << "icons of apps no longer listed go too";
    EXPECT_FALSE(CacheFolder::Exists("rocket.png"));
    EXPECT_TRUE(CacheFolder::Exists("chef.png"));
    EXPECT_EQ(PrefsStore::GetString(PrefsKeys::UpdateAdsMoreTime1), "01/04/2027 00:00:00");
}

// Whatever the server sends that is not a whole descriptor leaves the cache and the page as they were.
TEST_F(HttpMoreAppsCachedTest, AListThatIsNotADescriptorIsNotKept) {
    // Apart from the nesting this is a complete descriptor with a higher version, so depth is the
    // one reason to refuse it. The next body does the same for size, with 300 * 1024 = 307,200
    // bytes of padding.
    std::string deep = "{\"Version\": 2, \"games\": [], \"x\": ";
    deep += std::string(5000, '[') + std::string(5000, ']') + "}";
    const std::string large =
        "{\"Version\": 2, \"games\": [], \"pad\": \"" + std::string(300 * 1024, 'x') + "\"}";
    const std::pair<const char*, std::string> bodies[] = {
        {"not JSON", "<html>Service unavailable</html>"},
        {"cut short", "{\"Version\": 2, \"games\": [{\"name\": \"A\""},
        {"Version not a number", R"({"Version": "2", "games": []})"},
        {"games not an array", R"({"Version": 2, "games": {"name": "A"}})"},
        {"an entry without its icon", R"({"Version": 2, "games": [{"name": "A", "pkg": "a.b"}]})"},
        {"nested too deep", deep},
        {"too large", large},
    };
    for (const auto& [what, body] : bodies) {
        SCOPED_TRACE(what);
        // Lowers the once-a-process flag for every body. The stored date stays at 3 January
        // because nothing is written, while the clock says the 4th, so each round asks the server
        // again.
        Restart();
        site.Set(body);
        const long lines = Debug::LineCount();
        MoreAppsHandler& page = Place(server.Url("/list.json"));
        Settle(page);
        EXPECT_EQ(CachedText(), kThreeApps);
        EXPECT_EQ(Names(page).size(), 3u);
        EXPECT_GT(Debug::LineCount(), lines);
        EXPECT_NE(Debug::LastLine().find("More apps: the "), std::string::npos) << Debug::LastLine();
        EXPECT_EQ(PrefsStore::GetString(PrefsKeys::UpdateAdsMoreTime1), "01/03/2027 00:00:00");
    }
}

// Servers that hang, trickle, never end, loop or leave http: each ends within the download's limits
// (1.5 s in all, 100 bytes a second for a second) and changes nothing.
TEST_F(HttpMoreAppsCachedTest, BadServersEndWithinTheirLimitsAndChangeNothing) {
    const char* paths[] = {"/silent", "/trickle", "/stall", "/big", "/loop", "/to-ftp", "/to-file"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        Restart();
        MoreAppsHandler& page = Place(server.Url(path));
        const double seconds = Settle(page);
        EXPECT_FALSE(page.busy());
        // Leaves room above the 1.5 s limit for slow machines. Settle gives up after 20 s, so a
        // download that hung would fail here instead of blocking the run.
        EXPECT_LT(seconds, 5.0);
        EXPECT_EQ(CachedText(), kThreeApps);
        EXPECT_EQ(Names(page).size(), 3u);
        EXPECT_NE(Debug::LastLine().find("More apps: the list could not be fetched"), std::string::npos)
            << Debug::LastLine();
    }
}

// Icon names become file names: only plain ones are used, and nothing lands outside the cache.
TEST_F(HttpMoreAppsTest, AppsWithUnusableIconsAreLeftOutAndTheOthersListed) {
    // Tries both sides of the length limit: an icon name of 101 characters is left out, while the
    // one of 100 below is fetched and listed.
    const std::string longName(101, 'a');
    site.icons[std::string(100, 'b')] = Jpeg(16, Colors::white);
    site.Set(Descriptor(1, {{"Up", "com.example.up", "../evil"},
                            {"Root", "com.example.root", "/evil"},
                            {"Slash", "com.example.slash", "a/b"},
                            {"Backslash", "com.example.back", "a\\\\b"},
                            {"Nul", "com.example.nul", "nul\\u0000x"},
                            {"Dot", "com.example.dot", ".."},
                            {"Long", "com.example.long", longName},
                            {"Longest", "com.example.longest", std::string(100, 'b')},
                            {"Text", "com.example.text", "notapicture"},
                            {"Huge", "com.example.huge", "huge"},
                            {"Missing", "com.example.missing", "nothere"},
                            {"Bad package", "com.example/../x", "ponds"},
                            {"Good", "com.example.good", "chef"}}));
    MoreAppsHandler& page = Place(server.Url("/list.json"));
    Settle(page);
    EXPECT_EQ(Names(page), (std::vector<std::string>{"Longest", "Good"}));
    EXPECT_EQ(site.Hits("/image/ponds"), 0) << "an app with a bad package is not even fetched";
    EXPECT_FALSE(fs::exists(folder / "evil.png"));
    EXPECT_FALSE(fs::exists(folder / "cache" / "evil.png"));
    EXPECT_FALSE(fs::exists("/evil.png"));
    EXPECT_FALSE(CacheFolder::Exists("notapicture.png"));
    EXPECT_FALSE(CacheFolder::Exists("huge.png"));
    // Goes through the whole cache folder instead of probing for known names, so a bad icon stored
    // under a name nobody thought of is caught as well.
    for (const auto& entry : fs::directory_iterator(folder / "cache")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "adsMore.json" || name == "chef.png" || name == std::string(100, 'b') + ".png")
            << name;
    }
}

// A cache that cannot be read: the built-in list this time, no download, and a fresh list next time.
TEST_F(HttpMoreAppsTest, ACorruptCachedListIsDroppedAndFetchedAtTheNextStart) {
    ASSERT_TRUE(CacheFolder::Write("adsMore.json", "{\"Version\": 1, \"games\": [{"));
    MoreAppsHandler& page = Place(server.Url("/list.json"), kBuiltIn);
    Settle(page);
    EXPECT_EQ(page.list->itemCount(), 2u);
    // The unreadable file still costs this start its download, even though it is deleted at once;
    // the next start finds no cache and fetches as a first start does.
    EXPECT_EQ(site.Hits("/list.json"), 0);
    EXPECT_FALSE(CacheFolder::Exists("adsMore.json"));

    Restart();
    // Placed without a built-in list, so the three names can come from the download alone.
    MoreAppsHandler& again = Place(server.Url("/list.json"));
    Settle(again);
    EXPECT_EQ(Names(again).size(), 3u);
    EXPECT_EQ(CachedText(), kThreeApps);
}

// The page is cancelled with its scene: no answer reaches it after, and nothing is kept.
TEST_F(HttpMoreAppsTest, LeavingTheSceneCancelsTheDownload) {
    MoreAppsHandler& page = Place(server.Url("/silent"));
    page.descriptorLimits = HttpLimits::Descriptor();  // 15 s: going must not wait for them
    Frames(2);
    EXPECT_TRUE(page.busy());
    EXPECT_EQ(client.pendingCount(), 1u);
    const auto start = steady_clock::now();
    World::DestroyAll();
    Frames(1);
    EXPECT_EQ(client.pendingCount(), 0u);
    // Far below the 15 s limit, so passing shows that the request was dropped and not waited out.
    EXPECT_LT(duration<double>(steady_clock::now() - start).count(), 3.0);
    EXPECT_EQ(MoreAppsHandler::Instance, nullptr);
}

class HttpMorePanelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UrlOpener::SetHandler([this](std::string_view url) { opened.emplace_back(url); });
        Debug::SetEchoToStderr(false);
    }
    void TearDown() override {
        Debug::SetEchoToStderr(true);
        UrlOpener::SetHandler(nullptr);
        EngineFixture::TearDown();
    }
    std::vector<std::string> opened;
};

TEST_F(HttpMorePanelTest, OnlyTheNumbersOneToEightOpenTheirApp) {
    GameObject* go = GameObject::Create("MorePanel");
    auto& panel = go->AddComponent<MorePanelController>();
    // Beside plain wrong numbers, these include texts a lenient parser would accept as 1, 3 or 2
    // ("1x", " 3", "+2") and a number of 20 digits, too large for 64 bits, which must be refused
    // without an exception.
    for (const char* name : {"0", "9", "x", "", "1x", " 3", "-1", "+2", "99999999999999999999"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(panel.clickPanelContent(name));
        EXPECT_TRUE(opened.empty());
    }
    // Panels are numbered from 1 and the table from 0, so "1" opens PanelApps[0] and "8" opens
    // PanelApps[7].
    for (int i = 1; i <= 8; ++i) {
        panel.clickPanelContent(std::to_string(i));
        ASSERT_EQ(opened.size(), static_cast<std::size_t>(i));
        EXPECT_EQ(opened.back(),
                  "https://play.google.com/store/apps/details?id=" +
                      std::string(CrossPromoSettings::PanelApps[static_cast<std::size_t>(i - 1)]));
    }
    panel.openMarket("com.example; rm -rf ~");
    EXPECT_EQ(opened.size(), 8u) << "a package that is not a plain name opens nothing";
}

}  // namespace
}  // namespace lanehop::test
