// Writes saved progress frame after frame until it is killed. Every frame gives all keys values derived from
// one frame number k; after each completed commit it prints the k that commit held, so the test that kills it
// can tell which values must have survived.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/store/PrefsStore.h"

namespace {

// Every few frames the frame ends with a durable save, as after a purchase.
constexpr int kSaveEvery = 7;
// Enough long texts that one commit spans several database pages.
constexpr int kPadKeys = 12;

std::string PadValue(long k, int i) {
    return std::string(300, static_cast<char>('a' + i)) + std::to_string(k);
}

void WriteFrame(long k) {
    using lanehop::PrefsStore;
    int v = static_cast<int>(k);
    PrefsStore::SetInt("a", v);
    PrefsStore::SetInt("b", v);
    PrefsStore::SetInt("c", v);
    PrefsStore::SetFloat("f", static_cast<float>(v) * 0.5f);
    PrefsStore::SetString("s", "v" + std::to_string(k));
    for (int i = 0; i < kPadKeys; ++i) PrefsStore::SetString("pad" + std::to_string(i), PadValue(k, i));
}

void Report(long k) {
    std::string line = std::to_string(k) + "\n";
    // One write per line, so a kill never leaves half a number in the pipe.
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    using lanehop::PrefsStore;
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_writer DATA_FOLDER\n");
        return 2;
    }
    PrefsStore::Open(argv[1]);
    auto start = std::chrono::steady_clock::now();
    long k = PrefsStore::GetInt("a", 0);
    for (;;) {
        ++k;
        WriteFrame(k);
        long before = PrefsStore::CommitCount();
        std::chrono::duration<double> now = std::chrono::steady_clock::now() - start;
        PrefsStore::EndFrame(now.count());
        if (k % kSaveEvery == 0) PrefsStore::Save();
        if (PrefsStore::CommitCount() != before) Report(k);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
