/*
 * Wraps dlopen and dlsym behind one handle, which Open fills and Symbol reads.
 */
#include "platform/system/DynamicLibrary.h"

#include <dlfcn.h>

namespace lanehop {

bool DynamicLibrary::Open(const char* soname, const char* what, std::string& why) {
    soname_ = soname;
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle_) return true;
    // dlerror may return null, so its text is appended only when present and the sentence stays
    // whole without it.
    const char* error = dlerror();
    why = std::string(what) + " " + soname + " could not be loaded" +
          (error ? std::string(": ") + error : std::string());
    return false;
}

void* DynamicLibrary::Symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace lanehop
