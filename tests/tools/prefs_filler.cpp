// Fills the saved progress with long texts, saving after each, then closes and prints what it still holds:
// "done coins=C big=B open=O commits=N lines=L". Tests run it under a file size limit, with the signal
// such a limit raises left at its default, to see the game live on when the disk refuses writes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/store/PrefsStore.h"

int main(int argc, char** argv) {
    using lanehop::Debug;
    using lanehop::PrefsStore;
    if (argc != 3) {
        std::fprintf(stderr, "usage: prefs_filler DATA_FOLDER KEYS\n");
        return 2;
    }
    const int keys = std::atoi(argv[2]);
    PrefsStore::Open(argv[1]);
    PrefsStore::SetInt("coins", 10);
    PrefsStore::Save();
    const std::string lastKey = "big" + std::to_string(keys - 1);
    for (int i = 0; i < keys; ++i) {
        PrefsStore::SetString("big" + std::to_string(i), std::string(8000, static_cast<char>('a' + i % 26)));
        PrefsStore::SetInt("coins", 100 + i);
        PrefsStore::Save();
        PrefsStore::EndFrame(i * 20.0);
    }
    bool open = PrefsStore::IsOpen();
    PrefsStore::Close();
    std::printf("done coins=%d big=%zu open=%d commits=%ld lines=%ld\n", PrefsStore::GetInt("coins"),
                PrefsStore::GetString(lastKey).size(), open ? 1 : 0, PrefsStore::CommitCount(),
                Debug::LineCount());
    return 0;
}
