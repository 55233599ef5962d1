#include "services/IconFileName.h"

#include "platform/sdk/CacheFolder.h"

namespace lanehop {

// The cache folder's own rule for a plain name, within the shorter length an icon name may have.
bool IconFileName::IsPlain(std::string_view name) {
    return name.size() <= kMaxBytes && CacheFolder::IsPlainName(name);
}

}  // namespace lanehop
