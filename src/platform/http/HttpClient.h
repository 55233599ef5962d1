// HttpClient: GET requests for small files (text, images), run off the main thread and answered on it.
//
//   HttpRequestId id = client.Get({address, HttpLimits::Icon(), this},
//                                 [](const HttpResult& result) { if (result.ok()) Use(result.body); });
//   client.Poll();               // once a frame (HttpSystem does it): callbacks run here, nowhere else
//   client.CancelOwner(this);    // when the owner goes: its callbacks never run
//
// Its one rule: a callback runs only inside Poll, on the thread that calls Get, Cancel and Poll (the
// main thread), and never after its request was cancelled. Only http and https addresses are fetched;
// any other is refused before a connection and answered at the next Poll like any failure. Cancelling
// and destroying the client never wait for a time-out. TLS certificates are verified; no cookies are
// kept and no proxy is taken from the environment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResult.h"
#include "platform/http/HttpWorker.h"

namespace lanehop {

class HttpClient {
public:
    using Callback = std::function<void(const HttpResult&)>;
    static constexpr int kDefaultMaxConcurrent = 2;

    explicit HttpClient(int maxConcurrent = kDefaultMaxConcurrent);
    ~HttpClient();  // cancels everything and joins the worker
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId Get(HttpRequest request, Callback done);
    void Cancel(HttpRequestId id);
    void CancelOwner(const void* owner);
    void CancelAll();
    // Runs the callbacks of the requests that ended since the last call.
    void Poll();

    std::size_t pendingCount() const { return pending_.size(); }
    // The worker thread runs (it starts with the first download).
    bool started() const { return worker_ != nullptr; }
    static bool IsFetchable(std::string_view url);

    // The client the host set up for the game (nullptr: no network, as in most tests). The host
    // clears it before the client goes.
    static HttpClient* Current() { return current_; }
    static void SetCurrent(HttpClient* client) { current_ = client; }

private:
    struct Pending {
        const void* owner = nullptr;
        Callback done;
    };

    void Deliver(HttpWorker::Done& done);

    std::unordered_map<std::uint64_t, Pending> pending_;
    std::vector<HttpWorker::Done> refused_;  // answered at the next Poll, without the worker
    std::uint64_t nextId_ = 1;
    int maxConcurrent_;
    std::unique_ptr<HttpWorker> worker_;  // made by the first fetchable Get
    static inline HttpClient* current_ = nullptr;
};

}  // namespace lanehop
