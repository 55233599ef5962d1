// IconFileName: whether an icon name from a downloaded descriptor may be used as a file name in the
// app's data folder (it is stored as the name plus ".png") and as the last part of its address on the
// image server. Only a plain name is: ASCII letters, digits, '-', '_' and '.', 1 to 100 bytes, and not
// "." or "..". That leaves no way to a separator, a parent folder, an absolute path, a NUL byte, an
// address's query or a name too long for the file system.
#pragma once

#include <cstddef>
#include <string_view>

namespace lanehop {

class IconFileName {
public:
    static constexpr std::size_t kMaxBytes = 100;

    static bool IsPlain(std::string_view name);
};

}  // namespace lanehop
