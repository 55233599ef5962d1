/*
 * Keeps one process-wide list of GPU slots to free; Push adds to it, and each backend collects its
 * own entries with Take, using the serial it got from NewOwner.
 */
#include "platform/render/GpuReleaseQueue.h"

#include <algorithm>

namespace lanehop {

namespace {
struct Entry {
    GpuReleaseQueue::Kind kind = GpuReleaseQueue::Kind::Mesh;
    std::uint32_t owner = 0;
    int slot = -1;
};

// Never freed: meshes held in statics may be destroyed after every other static at exit.
std::vector<Entry>& Queue() {
    static auto* queue = new std::vector<Entry>();
    return *queue;
}
std::uint32_t g_nextOwner = 1;
}  // namespace

void GpuReleaseQueue::Push(Kind kind, const GpuHandle& handle) {
    // A handle that was never uploaded has nothing to free.
    if (handle.owner == 0 || handle.slot < 0) return;
    Queue().push_back(Entry{kind, handle.owner, handle.slot});
}

void GpuReleaseQueue::Take(Kind kind, std::uint32_t owner, std::vector<int>& out) {
    out.clear();
    auto& q = Queue();
    for (const Entry& e : q) {
        if (e.kind == kind && e.owner == owner) out.push_back(e.slot);
    }
    // Uses the same test as the loop above, so exactly the slots copied to out leave the queue.
    q.erase(std::remove_if(q.begin(), q.end(),
                           [&](const Entry& e) { return e.kind == kind && e.owner == owner; }),
            q.end());
}

std::uint32_t GpuReleaseQueue::NewOwner() {
    return g_nextOwner++;
}

}  // namespace lanehop
