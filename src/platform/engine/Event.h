// Event: a multicast event of the form (sender, arguments). Handlers run in subscription order;
// removing one, even from inside a raise, is safe. A Connection removes its handler when it goes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace lanehop {

// Arguments of the game's events: every raise passes none.
struct EventArgs {
    static const EventArgs Empty;
};
inline const EventArgs EventArgs::Empty{};

using SubscriptionId = std::uint64_t;

template <class Sender, class Args = const EventArgs&>
class Event {
public:
    using Handler = std::function<void(Sender, Args)>;

    SubscriptionId Add(Handler handler) {
        const SubscriptionId id = nextId_++;
        handlers_.push_back({id, std::move(handler), true});
        return id;
    }
    void Remove(SubscriptionId id) {
        for (auto& h : handlers_) {
            if (h.id == id) h.alive = false;
        }
        if (depth_ == 0) Compact();
    }
    void Invoke(Sender sender, Args args) {
        ++depth_;
        // Handlers added during the raise wait for the next one.
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers_[i].alive) handlers_[i].fn(sender, args);
        }
        if (--depth_ == 0) Compact();
    }
    bool HasHandlers() const {
        for (const auto& h : handlers_) {
            if (h.alive) return true;
        }
        return false;
    }
    std::size_t HandlerCount() const {
        std::size_t n = 0;
        for (const auto& h : handlers_) n += h.alive ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& h : handlers_) h.alive = false;
        if (depth_ == 0) Compact();
    }

private:
    struct Entry {
        SubscriptionId id = 0;
        Handler fn;
        bool alive = true;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return !e.alive; });
    }
    std::vector<Entry> handlers_;
    SubscriptionId nextId_ = 1;
    int depth_ = 0;
};

// Owns one subscription and removes it when reset or destroyed (a component keeps it as a member).
class Connection {
public:
    Connection() = default;
    template <class E, class F>
    Connection(E& event, F&& handler) {
        Connect(event, std::forward<F>(handler));
    }
    Connection(Connection&& o) noexcept : remove_(std::move(o.remove_)) { o.remove_ = nullptr; }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            remove_ = std::move(o.remove_);
            o.remove_ = nullptr;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    template <class E, class F>
    void Connect(E& event, F&& handler) {
        Disconnect();
        const SubscriptionId id = event.Add(std::forward<F>(handler));
        remove_ = [&event, id] { event.Remove(id); };
    }
    void Disconnect() {
        if (remove_) {
            auto r = std::move(remove_);
            remove_ = nullptr;
            r();
        }
    }
    bool connected() const { return static_cast<bool>(remove_); }

private:
    std::function<void()> remove_;
};

}  // namespace lanehop
