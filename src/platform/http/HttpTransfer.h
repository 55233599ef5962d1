// HttpTransfer: one GET on one curl easy handle, set up with the request's limits, and the
// reading of how it ended. Lives on the worker thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResult.h"

namespace lanehop {

class CurlLibrary;

class HttpTransfer {
public:
    HttpTransfer(const CurlLibrary& curl, std::uint64_t id, const std::string& url, const HttpLimits& limits);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    std::uint64_t id() const { return id_; }
    void* easy() const { return easy_; }  // the CURL* handle, for the worker's multi handle

    // Reads the outcome once curl reports the transfer done with this CURLcode.
    HttpResult Finish(int curlCode);

private:
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self);
    void Configure(const std::string& url);
    HttpError ErrorOf(int curlCode) const;

    std::uint64_t id_ = 0;
    HttpLimits limits_;
    const CurlLibrary& curl_;
    void* easy_ = nullptr;
    std::string body_;
    std::size_t received_ = 0;
    bool overCap_ = false;
    std::array<char, 256> errorText_{};  // CURL_ERROR_SIZE
};

}  // namespace lanehop
