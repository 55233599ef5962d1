/*
 * Binds libcurl's functions by name at run time and initialises the library, with LoadedOnce
 * supplying the shared instance and the failure text.
 */
#include "platform/http/CurlLibrary.h"

#include "platform/system/DynamicLibrary.h"
#include "platform/system/LoadedOnce.h"

namespace lanehop {

bool CurlLibrary::Load(std::string& why) {
    // Kept for the rest of the process; "libcurl.so.4" is the library's own soname since 7.16.
    DynamicLibrary library;
    if (!library.Open("libcurl.so.4", "the network library", why)) return false;
    // Find stands left of && in the lines below, so each lookup runs even after a miss; swapped,
    // the first miss would skip the rest.
    bool all = library.Find("curl_global_init", global_init, why);
    all = library.Find("curl_easy_init", easy_init, why) && all;
    all = library.Find("curl_easy_cleanup", easy_cleanup, why) && all;
    all = library.Find("curl_easy_setopt", easy_setopt, why) && all;
    all = library.Find("curl_easy_getinfo", easy_getinfo, why) && all;
    all = library.Find("curl_easy_strerror", easy_strerror, why) && all;
    all = library.Find("curl_multi_init", multi_init, why) && all;
    all = library.Find("curl_multi_cleanup", multi_cleanup, why) && all;
    all = library.Find("curl_multi_add_handle", multi_add_handle, why) && all;
    all = library.Find("curl_multi_remove_handle", multi_remove_handle, why) && all;
    all = library.Find("curl_multi_perform", multi_perform, why) && all;
    // Poll and wakeup are younger than the soname, so an old libcurl.so.4 can open and still be
    // refused here.
    all = library.Find("curl_multi_poll", multi_poll, why) && all;
    all = library.Find("curl_multi_wakeup", multi_wakeup, why) && all;
    all = library.Find("curl_multi_info_read", multi_info_read, why) && all;
    if (!all) return false;
    // Curl requires this before its other functions are used, and the pointer may be called only
    // once the lookups have succeeded.
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        why = "the network library could not be initialised";
        return false;
    }
    return true;
}

const CurlLibrary* CurlLibrary::Get() {
    return LoadedOnce<CurlLibrary>::Get();
}

const std::string& CurlLibrary::failure() {
    return LoadedOnce<CurlLibrary>::failure();
}

}  // namespace lanehop
