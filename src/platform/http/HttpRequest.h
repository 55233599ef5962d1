// HttpRequest: what one GET asks for, and the limits it runs under. The defaults fit a small JSON
// list; icons get a larger byte cap. Every limit is checked by the transfer itself, never taken on
// the server's word (an announced length only lets a transfer fail sooner).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace lanehop {

struct HttpLimits {
    std::size_t maxBytes = 256 * 1024;  // body bytes kept; one more aborts the transfer
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;  // whole transfer, redirects included
    long maxRedirects = 3;
    // Slower than this many bytes a second for this many whole seconds ends the transfer early.
    long lowSpeedBytesPerSecond = 64;
    long lowSpeedSeconds = 5;

    static HttpLimits Descriptor() { return {}; }
    static HttpLimits Icon() {
        HttpLimits limits;
        limits.maxBytes = 2 * 1024 * 1024;
        return limits;
    }
};

// Tests false when empty; a request's id is never reused within one client.
struct HttpRequestId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const HttpRequestId&) const = default;
};

struct HttpRequest {
    HttpRequest(std::string url_, HttpLimits limits_ = {}, const void* owner_ = nullptr)
        : url(std::move(url_)), limits(limits_), owner(owner_) {}

    std::string url;  // http:// or https:// only
    HttpLimits limits;
    const void* owner = nullptr;  // only compared, for CancelOwner
};

}  // namespace lanehop
