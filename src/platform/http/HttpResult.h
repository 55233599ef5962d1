// HttpResult: how one GET ended. `error` is None only for a complete body with a 2xx status; the
// other fields are filled as far as the transfer got (a 404 still has its status and body).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lanehop {

enum class HttpError {
    None,
    RefusedScheme,     // not http or https: refused before any connection
    BadUrl,            // malformed address
    ConnectFailed,     // name not resolved, nobody listening
    Timeout,           // connect or total time-out, or a server too slow for the low-speed limit
    TooLarge,          // body over the byte cap
    TooManyRedirects,  // more redirects than allowed
    RedirectScheme,    // a redirect to anything but http or https
    Tls,               // certificate or handshake failure
    HttpStatus,        // the server answered with a status outside 2xx
    Network,           // any other transfer failure
};

std::string_view HttpErrorName(HttpError error);

struct HttpResult {
    HttpError error = HttpError::None;
    std::string message;  // empty when error is None
    long status = 0;      // 0 when no response came
    std::string body;     // bytes as received, kept only when the whole body came
    std::string finalUrl;
    std::size_t bytesReceived = 0;  // body bytes that arrived, kept or not

    bool ok() const { return error == HttpError::None; }
};

}  // namespace lanehop
