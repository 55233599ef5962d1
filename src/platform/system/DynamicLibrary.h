// DynamicLibrary: a shared library opened by its soname when first needed rather than linked with the
// game, and its functions looked up by name. Opened libraries stay loaded for the rest of the process
// (what they set up may be used until the very end). Failures read as one sentence for the log.
#pragma once

#include <string>

namespace lanehop {

class DynamicLibrary {
public:
    // Opens soname; what names the library for a reader ("the sound library"). False, with the
    // reason in why, when it cannot be loaded.
    bool Open(const char* soname, const char* what, std::string& why);

    // Points slot at the function called name; false when the library has none, the first such name
    // going into why.
    template <class F>
    bool Find(const char* name, F& slot, std::string& why) const {
        slot = reinterpret_cast<F>(Symbol(name));
        if (!slot && why.empty()) why = std::string(soname_) + " has no " + name;
        return slot != nullptr;
    }

private:
    void* Symbol(const char* name) const;

    void* handle_ = nullptr;
    const char* soname_ = "";
};

}  // namespace lanehop
