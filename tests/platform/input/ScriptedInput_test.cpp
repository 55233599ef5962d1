/*
 * Feeds text scripts of frame-stamped events into the input system and compares what Input shows,
 * frame by frame, with what the script asked for. A script is loaded first, then attached to the
 * input system, and from then on running frames delivers the events that have come due. Keys and
 * touch phases are recorded as one letter a frame, so a whole timeline can be compared as a
 * string. The error tests check that a refused script leaves nothing loaded and explains itself in
 * plain printable text.
 */
#include "platform/input/ScriptedInput.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class ScriptedInputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Debug::SetEchoToStderr(false);
        input.Reset();
        GameLoop::AddSystem(&input);
    }
    void TearDown() override {
        // The script lets go of the input system before that system is reset, so nothing more is
        // fed into the cleared state.
        script.Detach();
        input.Reset();
        Debug::SetEchoToStderr(true);
        EngineFixture::TearDown();
    }
    void Load(const std::string& text) {
        // A failed assertion returns from this helper alone: the script stays unattached and the
        // calling test carries on.
        ASSERT_TRUE(script.LoadFromString(text)) << script.error();
        script.AttachTo(input);
    }

    // Members are destroyed in reverse order, so the script goes before the input system it may be
    // attached to.
    InputSystem input;
    ScriptedInput script;
};

// One letter a frame: D down, U up, B down and up, H held, . nothing.
char KeyLetter(int code) {
    // Edges are tested before the held state, since a key just pressed is held as well and would
    // otherwise read H.
    if (Input::GetKeyDown(code)) return Input::GetKeyUp(code) ? 'B' : 'D';
    if (Input::GetKeyUp(code)) return 'U';
    return Input::GetKey(code) ? 'H' : '.';
}

char PhaseLetter() {
    // Without a touch there is no phase to read, so the count has to be checked first.
    if (Input::touchCount == 0) return '.';
    switch (Input::GetTouch(0).phase) {
        case TouchPhase::Began:
            return 'B';
        case TouchPhase::Moved:
            return 'M';
        case TouchPhase::Stationary:
            return 'S';
        case TouchPhase::Ended:
            return 'E';
        case TouchPhase::Canceled:
            return 'C';
    }
    return '?';
}

TEST_F(ScriptedInputTest, ScriptDrivesKeysAndPointerAtTheirFrames) {
    // Events are ordered by frame, whatever the order of the lines, while two events of one frame
    // keep their written order. That is why key 274, going down and up at frame 6, reads B. Names
    // ignore case and can be mixed with numbers for the same key, and a carriage return at the end
    // of a line does no harm.
    Load(
        "# a jump, a held lane key and a drag\n"
        "3 key space   # pressed at 3, released at 4\n"
        "\n"
        "7 key_up LEFT\n"  // lines need not be in order
        "5 key_down left\n"
        "6 key_down 274\n"
        "6 key_up down\n"
        "10 pointer_down 100 200\r\n"
        "11 pointer_move 150 210.5\n"
        "13 pointer_up 150 210.5\n"
        "   # the end\n");
    EXPECT_EQ(script.lastFrame(), 13);
    std::string space, left, down, pointer, phases;
    std::vector<Vector3> mouse;
    // Frames count from 1 and the recordings from 0, so frame 10 is found at index 9.
    for (int frame = 1; frame <= 14; ++frame) {
        Frames(1);
        space += KeyLetter(32);
        left += KeyLetter(276);
        down += KeyLetter(274);
        pointer += KeyLetter(323);
        phases += PhaseLetter();
        mouse.push_back(Input::mousePosition);
    }
    EXPECT_EQ(space, "..DU..........");
    EXPECT_EQ(left, "....DHU.......");
    EXPECT_EQ(down, ".....B........");
    EXPECT_EQ(pointer, ".........DHHU.");
    // Pressed at 10, moved at 11, nothing scripted for 12, released at 13.
    EXPECT_EQ(phases, ".........BMSE.");
    EXPECT_EQ(mouse[9], Vector3(100.0f, 200.0f, 0.0f));
    EXPECT_EQ(mouse[10], Vector3(150.0f, 210.5f, 0.0f));
    EXPECT_TRUE(script.finished());
}

TEST_F(ScriptedInputTest, KeyNamesAndNumbersAreAccepted) {
    struct Case {
        const char* key;
        KeyCode code;
    };
    const Case cases[] = {
        {"space", KeyCode::Space},    {"up", KeyCode::UpArrow},       {"down", KeyCode::DownArrow},
        {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow}, {"escape", KeyCode::Escape},
        {"Escape", KeyCode::Escape},  {"275", KeyCode::RightArrow},   {"a", KeyCode::A},
        {"f11", KeyCode::F11},        {"return", KeyCode::Return},    {"backspace", KeyCode::Backspace},
    };
    for (const Case& c : cases) {
        ResetEngine();
        // The scripts never release their key. Without this reset, "Escape" right after "escape"
        // would find the key still held, and a repeated press gives no new down edge.
        input.Reset();
        GameLoop::AddSystem(&input);
        Load(std::string("1 key_down ") + c.key);
        Frames(1);
        EXPECT_TRUE(Input::GetKeyDown(c.code)) << c.key;
    }
}

TEST_F(ScriptedInputTest, SwipeMovesInStraightStepsAndTapIsOneFrameLong) {
    // Four steps from (100, 100) to (200, 400) advance by (25, 75) each. The press falls on frame
    // 2, the moves on 3 to 6 and the release on 7, at the end point, so (200, 400) is recorded
    // twice.
    Load("2 swipe 100 100 200 400 4\n20 tap 30 40\n25 accel 0.25 0 -1\n");
    std::string phases;
    std::vector<Vector2> at;
    for (int frame = 1; frame <= 8; ++frame) {
        Frames(1);
        phases += PhaseLetter();
        if (Input::touchCount > 0) at.push_back(Input::GetTouch(0).position);
    }
    EXPECT_EQ(phases, ".BMMMME.");
    const std::vector<Vector2> expected{{100, 100}, {125, 175}, {150, 250},
                                        {175, 325}, {200, 400}, {200, 400}};
    EXPECT_EQ(at, expected);

    Frames(11);  // to frame 19
    std::string tap;
    for (int frame = 20; frame <= 22; ++frame) {
        Frames(1);
        tap += KeyLetter(323);
    }
    EXPECT_EQ(tap, "DU.");
    EXPECT_EQ(Input::mousePosition, Vector3(30.0f, 40.0f, 0.0f));
    // Only frame 22 has been reached, and the accel line is due at 25.
    EXPECT_EQ(Input::acceleration, Vector3(0.0f));
    Frames(3);
    EXPECT_EQ(Input::acceleration, Vector3(0.25f, 0.0f, -1.0f));
}

std::string ManySwipes(int lines) {
    std::string text;
    for (int line = 1; line <= lines; ++line) text += std::to_string(line) + " swipe 0 0 500 900 10000\n";
    return text;
}

TEST_F(ScriptedInputTest, BadLinesAreReportedWithTheirLineNumber) {
    struct Case {
        std::string text;
        const char* where;
        const char* says;
    };
    // The last case passes its length, 13, because a string built from a plain literal would stop
    // at the zero byte and lose the rest of the line.
    const Case cases[] = {
        {"1 key space\n2 jmup\n", "test.txt:2:", "unknown event kind 'jmup'"},
        {"# fine\n\n3 hop space\n", "test.txt:3:", "unknown event kind 'hop'"},
        {"0 key space\n", "test.txt:1:", "frame"},
        {"x key space\n", "test.txt:1:", "frame"},
        {"1.5 key space\n", "test.txt:1:", "frame"},
        {"4\n", "test.txt:1:", "kind is missing"},
        {"1 key\n", "test.txt:1:", "takes 1 argument"},
        {"1 key space up\n", "test.txt:1:", "found 2"},
        {"1 key jump\n", "test.txt:1:", "unknown key 'jump'"},
        {"1 key 9999\n", "test.txt:1:", "unknown key"},
        {"1 pointer_down 10 ten\n", "test.txt:1:", "'ten' is not a number"},
        {"1 pointer_down 10 nan\n", "test.txt:1:", "not a number"},
        {"1 tap 1 2\n2 tap 3\n", "test.txt:2:", "takes 2 argument"},
        {"1 swipe 0 0 10 10 0\n", "test.txt:1:", "swipe lasts"},
        {"1 swipe 0 0 10 10 2.5\n", "test.txt:1:", "swipe lasts"},
        {"2000000000 key space\n", "test.txt:1:", "from 1 to 1000000000"},
        // 99 swipes of 10002 events each stay under a million; the 100th goes past.
        {ManySwipes(200), "test.txt:100:", "grows past 1000000 events"},
        // Bytes a terminal would act on are shown as \xNN, and a long token is cut short.
        {std::string("1 \x1b[2J\x07\xff") + std::string(100, 'k') + " 1\n",
         "test.txt:1:", "unknown event kind '\\x1b[2J\\x07\\xffkkkkkkkkkkkkkkkkkkkkkkkkkk...'"},
        {std::string("1\0 key space\n", 13), "test.txt:1:", "not '1\\x00'"},
    };
    for (const Case& c : cases) {
        // A good script is loaded first, so the checks below can tell whether a failed load really
        // discards it.
        ASSERT_TRUE(script.LoadFromString("1 key space\n"));
        const long linesBefore = Debug::LineCount();
        // The text is cut in the failure message because the swipe case is many lines long.
        EXPECT_FALSE(script.LoadFromString(c.text, "test.txt")) << c.text.substr(0, 80);
        EXPECT_NE(script.error().find(c.where), std::string::npos) << script.error();
        EXPECT_NE(script.error().find(c.says), std::string::npos) << script.error();
        // Reading the characters as unsigned keeps bytes from 0x80 up as positive numbers for the
        // range check.
        for (unsigned char ch : script.error()) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << script.error();
        EXPECT_EQ(Debug::LineCount(), linesBefore) << "the caller says it, once";
        EXPECT_TRUE(script.finished()) << "a bad script keeps none of its lines, nor the old script";
        EXPECT_EQ(script.lastFrame(), 0);
    }
}

TEST_F(ScriptedInputTest, LoadsFromAFileAndReportsAMissingOne) {
    // The clock value goes into the folder name to keep separate runs out of each other's files.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lanehop_script_test_" + std::to_string(stamp));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "input.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // loaded.
    std::ofstream(file) << "2 key right\n";
    ASSERT_TRUE(script.Load(file.string())) << script.error();
    script.AttachTo(input);
    Frames(2);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightArrow));

    const std::string missing = (dir / "missing.txt").string();
    EXPECT_FALSE(script.Load(missing));
    EXPECT_NE(script.error().find(missing), std::string::npos);
    EXPECT_NE(script.error().find("cannot open"), std::string::npos);

    // Only regular files of at most 1 MiB: a folder, a device or a bigger file is the wrong file.
    std::ofstream(dir / "big.txt") << std::string(1024 * 1024, '#') << "\n";
    // The newline, the 11 characters of the key line and its own newline make 13, which brings the
    // file to exactly 1 MiB. The big file is one byte longer.
    std::ofstream(dir / "at-cap.txt") << std::string(1024 * 1024 - 13, '#') << "\n3 key right\n";
    const std::pair<std::string, const char*> refused[] = {
        {dir.string(), "must be a regular file, not a folder"},
        {"/dev/zero", "must be a regular file, not a device"},
        {(dir / "big.txt").string(), "larger than 1 MiB"},
    };
    for (const auto& [path, says] : refused) {
        EXPECT_FALSE(script.Load(path)) << path;
        EXPECT_NE(script.error().find(says), std::string::npos) << script.error();
        EXPECT_TRUE(script.finished());
    }
    EXPECT_TRUE(script.Load((dir / "at-cap.txt").string())) << script.error();
    // The press at 3 is released at 4, which shows that the line at the very end of the largest
    // accepted file was read.
    EXPECT_EQ(script.lastFrame(), 4);
    std::filesystem::remove_all(dir);
}

TEST_F(ScriptedInputTest, LateAttachCatchesUpAndADestroyedScriptStopsFeeding) {
    Frames(4);
    Load("2 key_down up\n3 key_up up\n4 key_down down\n9 key_down left\n");
    // The press and release of the up key both arrive late, in this one frame, so that key is not
    // held afterwards.
    Frames(1);  // frame 5 receives everything due so far, in order
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::DownArrow));
    {
        ScriptedInput other;
        ASSERT_TRUE(other.LoadFromString("7 key_down space\n"));
        other.AttachTo(input);  // takes the system over
    }
    // This runs to frame 10, past both remaining events. The space press is lost with its
    // destroyed script, and the first script, once replaced, does not get the input system back
    // for its press at 9.
    Frames(5);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
}

}  // namespace
}  // namespace lanehop::test
