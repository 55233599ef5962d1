// CurlLibrary: libcurl, loaded the first time a download starts rather than with the game. Loading
// it brings in its TLS, name-lookup and authentication libraries (several MiB of pages the process
// touches); a game that never fetches anything never maps them. The functions the client uses are
// looked up once; without the library (or with one that lacks them) every download fails at once
// with a clear message, and the game plays on. Private to the HTTP client's sources: it includes curl.
#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/system/LoadedOnce.h"

namespace lanehop {

class CurlLibrary {
public:
    // The loaded library, initialised; nullptr when it cannot be had (the reason in failure()).
    static const CurlLibrary* Get();
    static const std::string& failure();

    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_cleanup)(CURLM*) = nullptr;
    CURLMcode (*multi_add_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_perform)(CURLM*, int* running) = nullptr;
    CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd* extra, unsigned count, int timeoutMs,
                            int* ready) = nullptr;
    CURLMcode (*multi_wakeup)(CURLM*) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM*, int* left) = nullptr;

private:
    friend class LoadedOnce<CurlLibrary>;
    bool Load(std::string& why);
};

}  // namespace lanehop
