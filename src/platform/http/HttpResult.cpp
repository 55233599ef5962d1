/*
 * Maps each HttpError to a short fixed text; the views point at string literals, so they stay
 * valid for the whole run.
 */
#include "platform/http/HttpResult.h"

namespace lanehop {

std::string_view HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::RefusedScheme:
            return "refused scheme";
        case HttpError::BadUrl:
            return "bad address";
        case HttpError::ConnectFailed:
            return "connect failed";
        case HttpError::Timeout:
            return "time-out";
        case HttpError::TooLarge:
            return "too large";
        case HttpError::TooManyRedirects:
            return "too many redirects";
        case HttpError::RedirectScheme:
            return "redirect to another scheme";
        case HttpError::Tls:
            return "TLS failure";
        case HttpError::HttpStatus:
            return "HTTP error status";
        case HttpError::Network:
            return "network error";
    }
    // Reached only by a value that is no enumerator. With no default label in the switch,
    // compilers can warn when a new enumerator has no case.
    return "unknown";
}

}  // namespace lanehop
