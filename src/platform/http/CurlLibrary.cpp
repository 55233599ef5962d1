#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace lanehop {

namespace {
constexpr const char* kLibrary = "libcurl.so.4";  // the library's own soname since 7.16

// The process's one copy of the library's functions, looked up once.
struct Shared {
    std::once_flag once;
    CurlLibrary functions;
    bool usable = false;
    std::string why;
};

Shared& TheLibrary() {
    static Shared shared;
    return shared;
}

template <class F>
bool Find(void* handle, const char* name, F& slot, std::string& why) {
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot && why.empty()) why = std::string(kLibrary) + " has no " + name;
    return slot != nullptr;
}
}  // namespace

bool CurlLibrary::Load(std::string& why) {
    // Kept loaded for the rest of the process: transfers may run until the very end.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = std::string("the network library ") + kLibrary + " could not be loaded" +
              (error ? std::string(": ") + error : std::string());
        return false;
    }
    bool all = Find(handle, "curl_global_init", global_init, why);
    all = Find(handle, "curl_easy_init", easy_init, why) && all;
    all = Find(handle, "curl_easy_cleanup", easy_cleanup, why) && all;
    all = Find(handle, "curl_easy_setopt", easy_setopt, why) && all;
    all = Find(handle, "curl_easy_getinfo", easy_getinfo, why) && all;
    all = Find(handle, "curl_easy_strerror", easy_strerror, why) && all;
    all = Find(handle, "curl_multi_init", multi_init, why) && all;
    all = Find(handle, "curl_multi_cleanup", multi_cleanup, why) && all;
    all = Find(handle, "curl_multi_add_handle", multi_add_handle, why) && all;
    all = Find(handle, "curl_multi_remove_handle", multi_remove_handle, why) && all;
    all = Find(handle, "curl_multi_perform", multi_perform, why) && all;
    all = Find(handle, "curl_multi_poll", multi_poll, why) && all;
    all = Find(handle, "curl_multi_wakeup", multi_wakeup, why) && all;
    all = Find(handle, "curl_multi_info_read", multi_info_read, why) && all;
    if (!all) return false;
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        why = "the network library could not be initialised";
        return false;
    }
    return true;
}

const CurlLibrary* CurlLibrary::Get() {
    Shared& curl = TheLibrary();
    std::call_once(curl.once, [&curl] { curl.usable = curl.functions.Load(curl.why); });
    return curl.usable ? &curl.functions : nullptr;
}

const std::string& CurlLibrary::failure() {
    Get();
    return TheLibrary().why;
}

}  // namespace lanehop
