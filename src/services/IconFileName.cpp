#include "services/IconFileName.h"

#include <algorithm>

namespace lanehop {

namespace {

bool IsPlainByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

}  // namespace

bool IconFileName::IsPlain(std::string_view name) {
    if (name.empty() || name.size() > kMaxBytes) return false;
    if (name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), IsPlainByte);
}

}  // namespace lanehop
