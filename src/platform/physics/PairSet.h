// PairSet: the collider pairs that touched in the last step. Each step's pairs are compared with the
// previous step's to find the ones that started and the ones that ended.
#pragma once

#include <vector>

#include "platform/engine/Object.h"

namespace lanehop {

class Collider;

struct ColliderPair {
    Handle<Collider> a;
    Handle<Collider> b;
};

class PairSet {
public:
    void Reserve(std::size_t n);
    void BeginStep() { next_.clear(); }
    // Order does not matter; a pair added twice in one step counts once.
    void Add(const Collider& x, const Collider& y);
    // Ends the step: appends the pairs that are new and those that are gone, then keeps the new set.
    void Commit(std::vector<ColliderPair>& started, std::vector<ColliderPair>& ended);
    // Drops every pair that names id, appending them to removed.
    void RemoveAll(HandleId id, std::vector<ColliderPair>& removed);
    void Clear();

    std::size_t size() const { return current_.size(); }
    bool Contains(HandleId x, HandleId y) const;

private:
    std::vector<ColliderPair> current_;
    std::vector<ColliderPair> next_;
};

}  // namespace lanehop
