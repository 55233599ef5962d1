// `cmake --install` of this very build tree into a fresh prefix: every file the desktop needs lands in its
// place and is well-formed (the desktop and software-centre validators join in where they are installed).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/ui/AppIcon.h"

namespace lanehop::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppId = "io.github.lanehop.Lanehop";
constexpr int kPngSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tree that built this test: the game sits at its top.
fs::path BuildDir() {
    return fs::path(LANEHOP_BINARY).parent_path();
}

// A value from the tree's CMakeCache.txt, e.g. the cmake that configured it.
std::string CacheValue(const std::string& name) {
    std::istringstream cache(ReadAll(BuildDir() / "CMakeCache.txt"));
    for (std::string line; std::getline(cache, line);) {
        const auto colon = line.find(':');
        const auto equals = line.find('=', colon);
        if (colon != std::string::npos && equals != std::string::npos && line.substr(0, colon) == name)
            return line.substr(equals + 1);
    }
    return "";
}

// Runs a program (looked up on PATH) with its output going to outPath; the exit status, or -1.
int RunProgram(const std::vector<std::string>& args, const fs::path& outPath) {
    std::vector<std::string> argv = args;
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0) _exit(127);
        dup2(out, 1);
        dup2(out, 2);
        unsetenv("DESTDIR");  // would move the install out of the prefix
        execvp(raw[0], raw.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// Well-formed XML: one root, tags that nest and close, quoted attributes, known entities. What the
// files here use and nothing more (no DTD, no CDATA).
class XmlChecker {
public:
    explicit XmlChecker(const std::string& text) : s_(text) {}

    bool Check(std::string& root, std::string& error) {
        std::vector<std::string> open;
        bool rootSeen = false;
        while (at_ < s_.size()) {
            if (s_.compare(at_, 4, "<!--") == 0) {
                if (!SkipPast("-->")) return Fail(error, "an unclosed comment");
            } else if (s_.compare(at_, 2, "<?") == 0) {
                if (!SkipPast("?>")) return Fail(error, "an unclosed processing instruction");
            } else if (s_.compare(at_, 2, "</") == 0) {
                at_ += 2;
                const std::string name = Name();
                SkipSpace();
                if (open.empty() || open.back() != name || !Take('>'))
                    return Fail(error, "a closing tag </" + name + "> that matches no open tag");
                open.pop_back();
            } else if (s_[at_] == '<') {
                ++at_;
                const std::string name = Name();
                if (name.empty()) return Fail(error, "a tag without a name");
                if (open.empty() && rootSeen) return Fail(error, "a second root element <" + name + ">");
                if (!rootSeen) root = name;
                rootSeen = true;
                bool selfClosing = false;
                if (!Attributes(selfClosing)) return Fail(error, "bad attributes in <" + name + ">");
                if (!selfClosing) open.push_back(name);
            } else {
                if (!Text(!open.empty())) return Fail(error, "bad text or entity");
            }
        }
        if (!open.empty()) return Fail(error, "<" + open.back() + "> is never closed");
        if (!rootSeen) return Fail(error, "no root element");
        return true;
    }

private:
    bool Fail(std::string& error, const std::string& what) const {
        error = what + " at byte " + std::to_string(at_);
        return false;
    }
    bool SkipPast(const char* end) {
        const auto found = s_.find(end, at_);
        if (found == std::string::npos) return false;
        at_ = found + std::char_traits<char>::length(end);
        return true;
    }
    bool Take(char c) {
        if (at_ >= s_.size() || s_[at_] != c) return false;
        ++at_;
        return true;
    }
    void SkipSpace() {
        while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
    }
    std::string Name() {
        const std::size_t start = at_;
        while (at_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at_])) ||
                                   std::string_view("_-.:").find(s_[at_]) != std::string_view::npos))
            ++at_;
        return s_.substr(start, at_ - start);
    }
    bool Entity() {
        static const std::regex entity("&(amp|lt|gt|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);");
        std::smatch m;
        const std::string rest = s_.substr(at_, 16);
        if (!std::regex_search(rest, m, entity, std::regex_constants::match_continuous)) return false;
        at_ += m.length(0);
        return true;
    }
    // One character of text, or one entity.
    bool Char() {
        if (s_[at_] != '&') {
            ++at_;
            return true;
        }
        return Entity();
    }
    bool Attributes(bool& selfClosing) {
        for (;;) {
            SkipSpace();
            if (Take('>')) return true;
            if (Take('/')) return selfClosing = Take('>');
            if (Name().empty()) return false;
            SkipSpace();
            if (!Take('=')) return false;
            SkipSpace();
            if (at_ >= s_.size() || (s_[at_] != '"' && s_[at_] != '\'')) return false;
            const char quote = s_[at_++];
            while (at_ < s_.size() && s_[at_] != quote) {
                if (s_[at_] == '<' || !Char()) return false;
            }
            if (!Take(quote)) return false;
        }
    }
    // Outside the root only white space may stand.
    bool Text(bool insideRoot) {
        while (at_ < s_.size() && s_[at_] != '<') {
            if (!insideRoot && !std::isspace(static_cast<unsigned char>(s_[at_]))) return false;
            if (!Char()) return false;
        }
        return true;
    }

    const std::string& s_;
    std::size_t at_ = 0;
};

void ExpectWellFormedXml(const fs::path& file, const std::string& wantedRoot) {
    const std::string text = ReadAll(file);
    std::string root, error;
    EXPECT_TRUE(XmlChecker(text).Check(root, error)) << file << ": " << error;
    EXPECT_EQ(root, wantedRoot) << file;
}

// The first capture of pattern in text, or "".
std::string Find(const std::string& text, const std::string& pattern) {
    std::smatch m;
    return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : "";
}

// A tool found on PATH runs on file and must pass; a missing tool is said, not failed.
void ValidateWith(const std::vector<std::string>& command, const fs::path& file, const fs::path& log) {
    if (!OnPath(command[0])) {
        std::cout << "note: " << command[0] << " is not installed, so it did not check " << file << std::endl;
        return;
    }
    std::vector<std::string> args = command;
    args.push_back(file.string());
    EXPECT_EQ(RunProgram(args, log), 0) << command[0] << " on " << file << ":\n" << ReadAll(log);
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// RGBA8 in memory order, top row first, as AppIcon paints.
std::vector<std::uint8_t> Pixels(SDL_Surface* loaded) {
    Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    std::vector<std::uint8_t> out;
    if (!rgba) return out;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        out.insert(out.end(), row, row + rgba->w * 4);
    }
    return out;
}

class InstallTest : public ::testing::Test {
protected:
    // One install per test process, into its own prefix. Tests run side by side write the same
    // install_manifest.txt, so the install and the reading of the manifest take turns under a lock.
    static void SetUpTestSuite() {
        scratch = new fs::path(fs::temp_directory_path() / ("lanehop-install-" + std::to_string(getpid())));
        fs::remove_all(*scratch);
        fs::create_directories(*scratch);
        const int lock = open((BuildDir() / "install-test.lock").c_str(), O_RDWR | O_CREAT, 0644);
        if (lock >= 0) flock(lock, LOCK_EX);
        const std::string cmake = CacheValue("CMAKE_COMMAND");
        status = RunProgram({cmake.empty() ? "cmake" : cmake, "--install", BuildDir().string(), "--prefix",
                             Prefix().string()},
                            *scratch / "install.log");
        manifest = new std::string(ReadAll(BuildDir() / "install_manifest.txt"));
        if (lock >= 0) close(lock);
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(*scratch, ec);
        delete scratch;
        delete manifest;
    }
    void SetUp() override { ASSERT_EQ(status, 0) << ReadAll(*scratch / "install.log"); }

    static fs::path Prefix() { return *scratch / "prefix"; }
    static fs::path Share() { return Prefix() / "share"; }
    static fs::path DesktopEntry() { return Share() / "applications" / (std::string(kAppId) + ".desktop"); }
    static fs::path Metainfo() { return Share() / "metainfo" / (std::string(kAppId) + ".metainfo.xml"); }
    static fs::path Icons() { return Share() / "icons" / "hicolor"; }
    static fs::path Png(int size) {
        const std::string side = std::to_string(size);
        return Icons() / (side + "x" + side) / "apps" / "lanehop.png";
    }

    static fs::path* scratch;
    static std::string* manifest;
    static int status;
};
fs::path* InstallTest::scratch = nullptr;
std::string* InstallTest::manifest = nullptr;
int InstallTest::status = -1;

// Every file in its place and in the manifest an uninstall goes by, and the installed game runs.
TEST_F(InstallTest, PutsTheGameItsEntryIconsAndMetadataInThePrefix) {
    std::vector<fs::path> files{Prefix() / "bin" / "lanehop", DesktopEntry(), Metainfo(),
                                Icons() / "scalable" / "apps" / "lanehop.svg"};
    for (int size : kPngSizes) files.push_back(Png(size));
    std::set<std::string> listed;
    std::istringstream lines(*manifest);
    for (std::string line; std::getline(lines, line);) listed.insert(line);
    for (const fs::path& file : files) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_TRUE(listed.count(file.string())) << file << " is not in the manifest";
    }
    const fs::path log = *scratch / "version.log";
    EXPECT_EQ(RunProgram({(Prefix() / "bin" / "lanehop").string(), "--version"}, log), 0) << ReadAll(log);
    EXPECT_NE(ReadAll(log).find(LANEHOP_VERSION), std::string::npos) << ReadAll(log);
}

// The menu entry starts the installed game by name and shows its icon.
TEST_F(InstallTest, DesktopEntryLaunchesTheInstalledGame) {
    std::istringstream lines(ReadAll(DesktopEntry()));
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "[Desktop Entry]");
    std::map<std::string, std::string> keys;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto equals = line.find('=');
        ASSERT_NE(equals, std::string::npos) << "not a key=value line: " << line;
        EXPECT_TRUE(keys.emplace(line.substr(0, equals), line.substr(equals + 1)).second) << line;
    }
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "Lanehop");
    EXPECT_FALSE(keys["Comment"].empty());
    EXPECT_EQ(keys["Exec"], "lanehop");
    EXPECT_TRUE(fs::exists(Prefix() / "bin" / keys["Exec"]));
    EXPECT_EQ(keys["Icon"], "lanehop");
    EXPECT_TRUE(fs::exists(Icons() / "scalable" / "apps" / (keys["Icon"] + ".svg")));
    EXPECT_EQ(keys["Categories"], "Game;ArcadeGame;");
    ValidateWith({"desktop-file-validate"}, DesktopEntry(), *scratch / "desktop-file-validate.log");
}

// Software centres find the game by the id the desktop entry is named after.
TEST_F(InstallTest, MetainfoNamesTheDesktopEntryAndThisVersion) {
    ExpectWellFormedXml(Metainfo(), "component");
    const std::string xml = ReadAll(Metainfo());
    EXPECT_EQ(Find(xml, "<component type=\"([^\"]*)\""), "desktop-application");
    EXPECT_EQ(Find(xml, "<id>([^<]*)</id>"), kAppId);
    EXPECT_EQ(Find(xml, "<launchable type=\"desktop-id\">([^<]*)</launchable>"),
              DesktopEntry().filename().string());
    EXPECT_EQ(Find(xml, "<metadata_license>([^<]*)</metadata_license>"), "CC0-1.0");
    EXPECT_EQ(Find(xml, "<binary>([^<]*)</binary>"), "lanehop");
    EXPECT_EQ(Find(xml, "<release version=\"([^\"]*)\""), LANEHOP_VERSION)
        << "the newest release comes first";
    ValidateWith({"appstreamcli", "validate", "--no-net", "--strict"}, Metainfo(),
                 *scratch / "appstream.log");
}

// Each picture is the one the game paints for its window, at the size its folder says; the scalable one
// draws the same shapes.
TEST_F(InstallTest, IconsAreTheGamesOwnAtEverySize) {
    for (int size : kPngSizes) {
        SCOPED_TRACE(Png(size));
        Surface png(IMG_Load(Png(size).c_str()), SDL_FreeSurface);
        ASSERT_TRUE(png) << IMG_GetError();
        EXPECT_EQ(png->w, size);
        EXPECT_EQ(png->h, size);
        const std::vector<std::uint8_t> painted = AppIcon::Paint(size);
        const std::vector<std::uint8_t> loaded = Pixels(png.get());
        ASSERT_EQ(loaded.size(), painted.size());
        int worst = 0;
        for (std::size_t i = 0; i < loaded.size(); ++i)
            worst = std::max(worst, std::abs(loaded[i] - painted[i]));
        EXPECT_LE(worst, 2) << "the PNGs are older than the icon: run tools/appicon again";
    }

    const fs::path svg = Icons() / "scalable" / "apps" / "lanehop.svg";
    ExpectWellFormedXml(svg, "svg");
    constexpr int kSize = 256;
    SDL_RWops* file = SDL_RWFromFile(svg.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    Surface drawn(IMG_LoadSizedSVG_RW(file, kSize, kSize), SDL_FreeSurface);
    SDL_RWclose(file);
    ASSERT_TRUE(drawn) << IMG_GetError();
    const std::vector<std::uint8_t> painted = AppIcon::Paint(kSize);
    const std::vector<std::uint8_t> loaded = Pixels(drawn.get());
    ASSERT_EQ(loaded.size(), painted.size());
    // The two renderers smooth edges differently (the SVG's sit half a pixel off); away from them they agree.
    long total = 0, far = 0;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        const int d = std::abs(loaded[i] - painted[i]);
        total += d;
        far += d > 64;
    }
    EXPECT_LT(static_cast<double>(total) / loaded.size(), 3.0);
    EXPECT_LT(static_cast<double>(far) / loaded.size(), 0.02);
}

}  // namespace
}  // namespace lanehop::test
