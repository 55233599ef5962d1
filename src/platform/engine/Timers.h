// Timers: the named one-shot and repeating calls of components (Invoke, InvokeRepeating),
// on game time. Each start is its own schedule; a timer dies with its component.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Object.h"

namespace lanehop {

class Component;

class Timers {
public:
    // period < 0 makes a one-shot timer.
    static void Add(Component& owner, int nameId, double delay, double period);
    // nameId < 0 cancels every timer of the owner.
    static void Cancel(const Component& owner, int nameId);
    static bool IsScheduled(const Component& owner, int nameId);
    // Calls every timer that is due at the current game time.
    static void RunDue();
    static std::size_t Count();
    static void Clear();

private:
    struct Entry {
        Handle<Component> owner;
        int nameId = 0;
        double due = 0.0;
        double period = -1.0;
        bool alive = true;
    };
    static void Compact();
    static inline std::vector<Entry> entries_;
};

// Interns operation names so timers and messages compare integers, not strings.
class MessageNames {
public:
    static int Intern(std::string_view name);
    static int Find(std::string_view name);  // -1 when never interned
    static const std::string& Name(int id);
};

}  // namespace lanehop
