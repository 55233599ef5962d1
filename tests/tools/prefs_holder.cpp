// Opens the saved progress of a folder and keeps it open until it is killed, so a test can see how a
// second game on the same folder is turned away, and how it is let in once this one is gone. Prints one
// line: "ready" (on the file), "memory" (on memory only) or "held" (another process holds the folder,
// then it exits with 3).
#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "platform/store/PrefsStore.h"

namespace {

void Say(std::string_view line) {
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    using lanehop::PrefsStore;
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_holder DATA_FOLDER\n");
        return 2;
    }
    if (PrefsStore::Open(argv[1]) == PrefsStore::OpenOutcome::HeldByAnotherProcess) {
        Say("held\n");
        return 3;
    }
    Say(PrefsStore::IsOpen() ? "ready\n" : "memory\n");
    for (;;) ::pause();
}
