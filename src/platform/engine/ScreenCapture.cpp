/*
 * Queues screenshot paths until the host collects them; while capture is unavailable, requests are
 * refused and the queue stays empty.
 */
#include "platform/engine/ScreenCapture.h"

#include <utility>

namespace lanehop {

namespace {
bool g_available = false;

std::vector<std::string>& Requests() {
    static std::vector<std::string> requests;
    return requests;
}
}  // namespace

bool ScreenCapture::CaptureScreenshot(std::string path, int /*superSize*/) {
    if (!g_available || path.empty()) return false;
    Requests().push_back(std::move(path));
    return true;
}

void ScreenCapture::SetAvailable(bool available) {
    g_available = available;
    if (!available) Requests().clear();
}

std::vector<std::string> ScreenCapture::TakeRequests() {
    std::vector<std::string> taken;
    // Swapping empties the queue as it is read, so each request is handed out once.
    taken.swap(Requests());
    return taken;
}

}  // namespace lanehop
