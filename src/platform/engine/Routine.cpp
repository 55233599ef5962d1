/*
 * Suspends and resumes coroutines by polling. Each co_await goes through an await_transform
 * overload, which writes into the promise what is waited for and in which frame the wait began;
 * the frame then sleeps until Step finds that wait over. Step works down through waited-for
 * children before it resumes a parent. Frame memory comes from thread-local free lists, one per
 * 64-byte size class.
 */
#include "platform/engine/Routine.h"

#include <new>
#include <utility>

#include "platform/engine/Time.h"

namespace lanehop {

namespace {
// Frames up to kLargest bytes come in steps of kStep; larger ones go straight to the heap.
constexpr std::size_t kStep = 64;
constexpr std::size_t kLargest = 4096;
constexpr std::size_t kClasses = kLargest / kStep;

struct FreeFrame {
    FreeFrame* next;
};

// Per thread, so tests that run scenes on worker threads never share a list. The lists keep what
// the busiest moment needed; it is handed back when the thread ends.
struct FrameLists {
    FreeFrame* heads[kClasses] = {};
    ~FrameLists() {
        for (FreeFrame*& head : heads) {
            while (head) ::operator delete(std::exchange(head, head->next));
        }
    }
};
thread_local FrameLists t_frames;

// Rounds up to a size class: 1 to 64 bytes give 0, 65 gives 1 and 4096 gives 63, the last list.
// Size 0 would wrap around, so both callers send it to the heap first.
std::size_t ClassOf(std::size_t size) {
    return (size + kStep - 1) / kStep - 1;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    FreeFrame*& head = t_frames.heads[ClassOf(size)];
    if (FreeFrame* frame = head) {
        head = frame->next;
        return frame;
    }
    // Allocates the full class size, not the size asked for, so the block fits a later frame of
    // the same class.
    return ::operator new((ClassOf(size) + 1) * kStep);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(frame);
        return;
    }
    FreeFrame*& head = t_frames.heads[ClassOf(size)];
    // The link is built in the dead frame's own bytes, so the lists need no extra memory.
    head = new (frame) FreeFrame{head};
}

using Awaiter = Routine::promise_type::Awaiter;

Awaiter Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    suspendFrame = Time::frameCount;
    return {};
}

Awaiter Routine::promise_type::await_transform(Seconds s) {
    wait = WaitKind::GameTime;
    until = Time::timeAsDouble + static_cast<double>(s.seconds);
    suspendFrame = Time::frameCount;
    return {};
}

Awaiter Routine::promise_type::await_transform(RealSeconds s) {
    wait = WaitKind::RealTime;
    until = Time::unscaledTimeAsDouble + static_cast<double>(s.seconds);
    suspendFrame = Time::frameCount;
    return {};
}

void Routine::promise_type::SetPredicate(bool (*fn)(void*), void* state) {
    wait = WaitKind::Predicate;
    predicate = fn;
    predicateState = state;
    suspendFrame = Time::frameCount;
}

Awaiter Routine::promise_type::await_transform(Routine&& childRoutine) {
    wait = WaitKind::Child;
    // The promise takes over the handle, so the emptied temporary does not destroy the child.
    child = childRoutine.release();
    suspendFrame = Time::frameCount;
    // The child runs up to its first wait at once, as a started routine would.
    if (child) {
        child.resume();
    }
    return {};
}

namespace {
bool WaitOver(Routine::promise_type& p) {
    if (Time::frameCount <= p.suspendFrame && p.wait != WaitKind::Child) return false;
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameTime:
            // Ten added steps of 0.1 make 0.9999999999999999 in doubles; the margin lets a wait
            // until 1.0 end there, not a frame later.
            return Time::timeAsDouble >= p.until - 1e-9;
        case WaitKind::RealTime:
            return Time::unscaledTimeAsDouble >= p.until - 1e-9;
        case WaitKind::Predicate:
            return p.predicate(p.predicateState);
        case WaitKind::Child:
            return false;
    }
    return true;
}
}  // namespace

bool Routine::Step(Handle h) {
    if (!h || h.done()) return true;
    auto& p = h.promise();
    if (p.wait == WaitKind::Child) {
        // A child that ends in this call lets its parent go on in the same frame.
        if (p.child && !p.child.done() && !Step(p.child)) return false;
        if (p.child) p.child.destroy();
        p.child = {};
        p.wait = WaitKind::None;
        h.resume();
        return h.done();
    }
    if (!WaitOver(p)) return false;
    // Cleared before resuming, because the next co_await writes its own wait here.
    p.wait = WaitKind::None;
    h.resume();
    return h.done();
}

void Routine::DestroyChain(Handle h) {
    while (h) {
        // The promise lives inside the frame, so the child is read out before destroy() frees it.
        Handle next = h.promise().child;
        h.promise().child = {};
        h.destroy();
        h = next;
    }
}

}  // namespace lanehop
