/*
 * Finds which collider pairs began or stopped touching between two steps. Add gathers the new
 * step's pairs in next_, and Commit sorts them, compares them with current_ and makes them the new
 * current set. Pairs are stored in one fixed order and current_ stays sorted between steps, which
 * the comparison relies on.
 */
#include "platform/physics/PairSet.h"

#include <algorithm>

#include "platform/physics/Collider.h"

namespace lanehop {

namespace {
bool Less(const HandleId& x, const HandleId& y) {
    return x.index != y.index ? x.index < y.index : x.generation < y.generation;
}
bool PairLess(const ColliderPair& p, const ColliderPair& q) {
    if (!(p.a.id() == q.a.id())) return Less(p.a.id(), q.a.id());
    return Less(p.b.id(), q.b.id());
}
bool PairEqual(const ColliderPair& p, const ColliderPair& q) {
    return p.a.id() == q.a.id() && p.b.id() == q.b.id();
}
}  // namespace

void PairSet::Reserve(std::size_t n) {
    current_.reserve(n);
    next_.reserve(n);
}

void PairSet::Add(const Collider& x, const Collider& y) {
    auto* px = const_cast<Collider*>(&x);
    auto* py = const_cast<Collider*>(&y);
    // Putting the lower handle first makes (x, y) and (y, x) the same pair, so unique can drop the
    // duplicate.
    if (Less(py->handleId(), px->handleId())) std::swap(px, py);
    next_.push_back(ColliderPair{Handle<Collider>(px), Handle<Collider>(py)});
}

void PairSet::Commit(std::vector<ColliderPair>& started, std::vector<ColliderPair>& ended) {
    std::sort(next_.begin(), next_.end(), PairLess);
    next_.erase(std::unique(next_.begin(), next_.end(), PairEqual), next_.end());
    auto was = current_.begin();
    auto now = next_.begin();
    // Both lists are walked in step, always advancing the smaller pair. With current 1-2, 1-3 and
    // next 1-3, 2-4, pair 1-2 has ended, 1-3 is in both and goes unreported, and 2-4 has started.
    while (was != current_.end() || now != next_.end()) {
        if (now == next_.end() || (was != current_.end() && PairLess(*was, *now))) {
            ended.push_back(*was++);
        } else if (was == current_.end() || PairLess(*now, *was)) {
            started.push_back(*now++);
        } else {
            ++was;
            ++now;
        }
    }
    // Swapping keeps both buffers' capacity for later steps.
    current_.swap(next_);
    next_.clear();
}

void PairSet::RemoveAll(HandleId id, std::vector<ColliderPair>& removed) {
    auto named = [&](const ColliderPair& p) { return p.a.id() == id || p.b.id() == id; };
    for (const ColliderPair& p : current_) {
        if (named(p)) removed.push_back(p);
    }
    // remove_if preserves the order of the remaining pairs, so current_ is still sorted for the
    // next Commit.
    current_.erase(std::remove_if(current_.begin(), current_.end(), named), current_.end());
}

void PairSet::Clear() {
    current_.clear();
    next_.clear();
}

bool PairSet::Contains(HandleId x, HandleId y) const {
    return std::any_of(current_.begin(), current_.end(), [&](const ColliderPair& p) {
        return (p.a.id() == x && p.b.id() == y) || (p.a.id() == y && p.b.id() == x);
    });
}

}  // namespace lanehop
