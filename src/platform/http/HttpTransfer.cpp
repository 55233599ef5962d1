/*
 * Runs one GET on a curl easy handle: the constructor creates and configures it, curl passes body
 * bytes to Write, and Finish turns the end code, status and collected bytes into an HttpResult.
 * Write records a crossed byte cap in `overCap_`, and that flag later decides the error. Curl
 * keeps raw pointers to this object and its error buffer, so the object must stay at one address
 * until the handle is cleaned up.
 */
#include "platform/http/HttpTransfer.h"

#include "platform/http/CurlLibrary.h"

#include <string_view>

namespace lanehop {

static_assert(CURL_ERROR_SIZE <= 256, "the error buffer must hold curl's longest message");

HttpTransfer::HttpTransfer(const CurlLibrary& curl, std::uint64_t id, const std::string& url,
                           const HttpLimits& limits)
    : id_(id), limits_(limits), curl_(curl), easy_(curl.easy_init()) {
    // When easy_init fails, `easy_` stays null, no option is set, and Finish reports that the
    // transfer could not start.
    if (easy_) Configure(url);
}

HttpTransfer::~HttpTransfer() {
    if (easy_) curl_.easy_cleanup(easy_);
}

void HttpTransfer::Configure(const std::string& url) {
    CURL* curl = easy_;
    // Curl copies this string, so `url` need not outlive the call.
    curl_.easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_.easy_setopt(curl, CURLOPT_PRIVATE, this);
    curl_.easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText_.data());
    curl_.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker thread: no alarm signals
    // Only http and https, for the first address and for every redirect.
    curl_.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_.easy_setopt(curl, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    curl_.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_.easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    curl_.easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits_.lowSpeedBytesPerSecond);
    curl_.easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits_.lowSpeedSeconds);
    // An announced length over the cap fails at once; the write callback counts the rest.
    curl_.easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    curl_.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransfer::Write);
    curl_.easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // The game fetches public files: no proxy from the environment, no cookies (off unless asked).
    curl_.easy_setopt(curl, CURLOPT_PROXY, "");
    curl_.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
}

// Static because curl calls it through a plain function pointer; `self` is the pointer given as
// CURLOPT_WRITEDATA.
std::size_t HttpTransfer::Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    transfer.received_ += bytes;
    // The total grows before the test, so the block that crosses the cap is counted but not kept.
    // With a cap of 262144 and 262000 bytes received, a block of 144 just fits, while one of 200
    // makes 262200 and aborts.
    if (transfer.received_ > transfer.limits_.maxBytes) {
        transfer.overCap_ = true;
        return 0;  // anything short of `bytes` aborts the transfer
    }
    transfer.body_.append(data, bytes);
    return bytes;
}

HttpError HttpTransfer::ErrorOf(int curlCode) const {
    // Tested before the code, because curl reports the short write as a write error, which would
    // end up as Network below.
    if (overCap_) return HttpError::TooLarge;
    switch (static_cast<CURLcode>(curlCode)) {
        case CURLE_FILESIZE_EXCEEDED:
            return HttpError::TooLarge;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpError::TooManyRedirects;
        // The first address was checked before the transfer began, so only a redirect gets here.
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpError::RedirectScheme;
        case CURLE_URL_MALFORMAT:
            return HttpError::BadUrl;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return HttpError::ConnectFailed;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
            return HttpError::Tls;
        default:
            return HttpError::Network;
    }
}

// Call it once per transfer, since it moves the body out. It needs the easy handle still alive to
// read the status and address.
HttpResult HttpTransfer::Finish(int curlCode) {
    HttpResult result;
    if (!easy_) {
        result.error = HttpError::Network;
        result.message = "could not start a transfer";
        return result;
    }
    curl_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &result.status);
    const char* finalUrl = nullptr;
    if (curl_.easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &finalUrl) == CURLE_OK && finalUrl) {
        // The text belongs to the curl handle, so it is copied into the result.
        result.finalUrl = finalUrl;
    }
    result.bytesReceived = received_;
    // A failed transfer leaves here with its status and byte count but without a body, as `body_`
    // may hold only the first part.
    if (curlCode != CURLE_OK || overCap_) {
        result.error = ErrorOf(curlCode);
        if (result.error == HttpError::TooLarge) {
            result.message = "body over the limit of " + std::to_string(limits_.maxBytes) + " bytes";
        } else {
            // The buffer holds curl's detail about this very failure; when it is empty, the
            // general text for the code stands in.
            result.message = errorText_[0]
                                 ? std::string(errorText_.data())
                                 : std::string(curl_.easy_strerror(static_cast<CURLcode>(curlCode)));
        }
        return result;
    }
    result.body = std::move(body_);
    // For curl a 404 is a completed transfer, so the status needs its own test, made after the
    // body has been handed over.
    if (result.status < 200 || result.status > 299) {
        result.error = HttpError::HttpStatus;
        result.message = "HTTP status " + std::to_string(result.status);
    }
    return result;
}

}  // namespace lanehop
