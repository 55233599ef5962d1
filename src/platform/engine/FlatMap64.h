// FlatMap64: a hash map from 64-bit keys to small values in one array (open addressing, linear
// probing). Its room is made up front and doubles when it is half full, so inserting allocates only
// on those rare doublings: for caches filled while frames run (glyphs, kerning pairs), where a node
// per entry would allocate in the middle of play. No erase; Clear keeps the room.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace lanehop {

template <class V>
class FlatMap64 {
public:
    explicit FlatMap64(std::size_t initialCapacity = 1024) { slots_.resize(RoundUp(initialCapacity)); }

    // The value of the key, or nullptr. The pointer holds until the next insert.
    V* Find(std::uint64_t key) {
        for (std::size_t i = Home(key);; i = (i + 1) & Mask()) {
            Slot& s = slots_[i];
            if (!s.used) return nullptr;
            if (s.key == key) return &s.value;
        }
    }
    // Inserts or replaces; the stored value.
    V& Put(std::uint64_t key, V value) {
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        Slot& s = Place(key);
        if (!s.used) {
            s.used = true;
            s.key = key;
            ++size_;
        }
        s.value = std::move(value);
        return s.value;
    }
    template <class F>
    void ForEachValue(F f) {
        for (Slot& s : slots_) {
            if (s.used) f(s.value);
        }
    }
    void Clear() {
        for (Slot& s : slots_) s.used = false;
        size_ = 0;
    }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return slots_.size(); }

private:
    struct Slot {
        std::uint64_t key = 0;
        V value{};
        bool used = false;
    };

    static std::size_t RoundUp(std::size_t n) {
        std::size_t c = 16;
        while (c < n) c *= 2;
        return c;
    }
    std::size_t Mask() const { return slots_.size() - 1; }
    // Keys made of packed fields cluster; a multiplicative mix spreads them.
    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & Mask();
    }
    Slot& Place(std::uint64_t key) {
        for (std::size_t i = Home(key);; i = (i + 1) & Mask()) {
            Slot& s = slots_[i];
            if (!s.used || s.key == key) return s;
        }
    }
    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        size_ = 0;
        for (Slot& s : old) {
            if (s.used) Put(s.key, std::move(s.value));
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace lanehop
