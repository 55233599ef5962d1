// Routines: the scheduler that resumes component routines once per frame, after the timers.
// A routine stops when its component is destroyed or its object is deactivated.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace lanehop {

class Component;

class Routines {
public:
    static RoutineId Start(Component& owner, Routine routine);
    static void Stop(RoutineId id);
    static void StopAll(const Component& owner);
    static bool IsRunning(RoutineId id);
    static void RunDue();
    static std::size_t Count();
    static void Clear();

private:
    struct Entry {
        RoutineId id = 0;
        Handle<Component> owner;
        Routine::Handle handle;
        bool alive = true;
    };
    static void Kill(Entry& e);
    static void Compact();

    static inline std::vector<Entry> entries_;
    static inline RoutineId nextId_ = 1;
    static inline Routine::Handle running_;
    static inline bool runningStopped_ = false;
};

}  // namespace lanehop
