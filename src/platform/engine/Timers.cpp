/*
 * Sends named messages to components at set game times, once or repeatedly. Names are interned
 * into integer ids, and each start stores an entry with its id, due time and period. RunDue
 * delivers the due entries through ReceiveMessageId, and either moves their due time on or marks
 * them dead. Cancel also only marks, so indexes stay valid until Compact erases at the end of the
 * pass.
 */
#include "platform/engine/Timers.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace lanehop {

namespace {
// Together with std::equal_to<>, is_transparent lets find take a string_view without building a
// std::string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct NameTable {
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids;
    std::vector<std::string> names;
};
NameTable& Names() {
    static NameTable table;
    return table;
}
// Limits the catch-up of one timer in a pass; calls still owed stay due for the next pass.
constexpr int kMaxCallsPerFrame = 1000;
}  // namespace

int MessageNames::Intern(std::string_view name) {
    auto& t = Names();
    if (auto it = t.ids.find(name); it != t.ids.end()) return it->second;
    // The id is the position in names, which never shrinks, so an id stays valid for the whole
    // run.
    int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

int MessageNames::Find(std::string_view name) {
    auto& t = Names();
    auto it = t.ids.find(name);
    return it == t.ids.end() ? -1 : it->second;
}

// Throws std::out_of_range for an id that was never handed out, such as the -1 from Find.
// Interning a new name may move the strings, so don't hold the reference across it.
const std::string& MessageNames::Name(int id) {
    return Names().names.at(static_cast<std::size_t>(id));
}

void Timers::Add(Component& owner, int nameId, double delay, double period) {
    if (entries_.capacity() == 0) entries_.reserve(256);
    Entry e;
    e.owner = Handle<Component>(&owner);
    e.nameId = nameId;
    e.due = Time::timeAsDouble + std::max(0.0, delay);
    e.period = period;
    entries_.push_back(e);
}

void Timers::Cancel(const Component& owner, int nameId) {
    for (Entry& e : entries_) {
        if (e.owner.id() == owner.handleId() && (nameId < 0 || e.nameId == nameId)) e.alive = false;
    }
}

bool Timers::IsScheduled(const Component& owner, int nameId) {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.alive && e.owner.id() == owner.handleId() && (nameId < 0 || e.nameId == nameId);
    });
}

void Timers::RunDue() {
    const double now = Time::timeAsDouble + 1e-9;
    // Timers started by a call run from the next check on; the count is taken once.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        for (int calls = 0; calls < kMaxCallsPerFrame; ++calls) {
            // Fetched again for each call, because the message may add timers and move the vector,
            // or cancel this one.
            Entry& e = entries_[i];
            if (!e.alive || e.due > now) break;
            Component* c = e.owner.get();
            if (!c || c->IsDestroying()) {
                e.alive = false;
                break;
            }
            // The entry is settled before the message goes out, as e may dangle afterwards. A
            // period of 0 also means one-shot.
            if (e.period > 0.0) {
                // Steps from the due time, not from now, so the rhythm doesn't drift: due 1.0,
                // period 0.5 and now 2.1 give three calls and leave 2.5.
                e.due += e.period;
            } else {
                e.alive = false;
            }
            const int nameId = e.nameId;
            c->ReceiveMessageId(nameId);
        }
    }
    Compact();
}

void Timers::Compact() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive || !e.owner; }),
        entries_.end());
}

std::size_t Timers::Count() {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive && e.owner; }));
}

void Timers::Clear() {
    entries_.clear();
}

}  // namespace lanehop
