// LoadedOnce<T>: the process's one copy of a library's table of functions T, filled by T's
// bool Load(std::string& why) at the first Get() from any thread; Get() is nullptr ever after when that
// failed, and failure() tells why.
#pragma once

#include <mutex>
#include <string>

namespace lanehop {

template <class T>
class LoadedOnce {
public:
    static const T* Get() {
        Shared& s = The();
        std::call_once(s.once, [&s] { s.usable = s.functions.Load(s.why); });
        return s.usable ? &s.functions : nullptr;
    }
    static const std::string& failure() {
        Get();
        return The().why;
    }

private:
    struct Shared {
        std::once_flag once;
        T functions;
        bool usable = false;
        std::string why;
    };
    static Shared& The() {
        static Shared shared;
        return shared;
    }
};

}  // namespace lanehop
