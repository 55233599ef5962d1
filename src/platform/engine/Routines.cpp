/*
 * Starts, resumes and ends the coroutines of components. Start runs a routine up to its first wait
 * and stores an entry only if it is still waiting; RunDue then steps the stored entries. Kill
 * marks entries dead without erasing them, so indexes hold until Compact runs at the end of the
 * pass. When Kill meets the handle in running_, it sets runningStopped_ and leaves the destruction
 * to RunDue.
 */
#include "platform/engine/Routines.h"

#include <algorithm>

#include "platform/engine/Component.h"

namespace lanehop {

RoutineId Routines::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    // Ids count from 1, so 0 stands for no routine.
    if (!h) return 0;
    if (entries_.capacity() == 0) entries_.reserve(256);
    const RoutineId id = nextId_++;
    // A routine may start another while it runs, so its own marker is put back after the inner one
    // returns.
    Routine::Handle outer = running_;
    const bool outerStopped = runningStopped_;
    running_ = h;
    runningStopped_ = false;
    h.resume();
    const bool stopped = runningStopped_;
    running_ = outer;
    runningStopped_ = outerStopped;
    // Nothing is left to schedule here, so the frame is freed at once. The id is still returned,
    // but IsRunning finds no entry for it.
    if (h.done() || stopped || !owner.gameObject().activeInHierarchy()) {
        Routine::DestroyChain(h);
        return id;
    }
    entries_.push_back({id, Handle<Component>(&owner), h, true});
    return id;
}

void Routines::Kill(Entry& e) {
    if (!e.alive) return;
    e.alive = false;
    if (e.handle == running_) {
        // Never destroy the frame that is executing; the scheduler does it when it returns.
        runningStopped_ = true;
        return;
    }
    Routine::DestroyChain(e.handle);
    e.handle = {};
}

void Routines::Stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id) Kill(e);
    }
}

void Routines::StopAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.owner.id() == owner.handleId()) Kill(e);
    }
}

bool Routines::IsRunning(RoutineId id) {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.alive && e.id == id; });
}

void Routines::RunDue() {
    // Routines started during the pass are appended beyond this count and get their first Step in
    // the next pass.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].alive) continue;
        Component* owner = entries_[i].owner.get();
        // The owner is checked before the step, so a routine gets no last resume once its object
        // is inactive.
        if (!owner || owner->IsDestroying() || !owner->gameObject().activeInHierarchy()) {
            Kill(entries_[i]);
            continue;
        }
        Routine::Handle h = entries_[i].handle;
        running_ = h;
        runningStopped_ = false;
        const bool finished = Routine::Step(h);
        running_ = {};
        Entry& e = entries_[i];  // the vector may have grown meanwhile
        // A routine that stopped itself has suspended again by now, so its frame can be destroyed.
        if (finished || runningStopped_) {
            e.alive = false;
            Routine::DestroyChain(h);
            e.handle = {};
        }
        runningStopped_ = false;
    }
    Compact();
}

void Routines::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive; }),
                   entries_.end());
}

std::size_t Routines::Count() {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

void Routines::Clear() {
    for (Entry& e : entries_) {
        if (e.alive && e.handle) Routine::DestroyChain(e.handle);
        e.alive = false;
    }
    entries_.clear();
}

}  // namespace lanehop
