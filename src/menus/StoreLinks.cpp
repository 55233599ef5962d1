/*
 * Builds the store link and the share message by appending to fixed text; the identifier is
 * checked first, so it cannot add a second query parameter.
 */
#include "menus/StoreLinks.h"

#include <algorithm>

namespace lanehop {

bool StoreLinks::IsPlainIdentifier(std::string_view id) {
    // ASCII only, whatever the locale says a letter is.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.';
    });
}

std::string StoreLinks::DetailsLink(std::string_view packageId) {
    // "a&b" gives an empty link, which ShareText would insert as it stands.
    if (!IsPlainIdentifier(packageId)) return {};
    return std::string(DetailsAddress).append(packageId);
}

std::string StoreLinks::ShareText(std::string_view link) {
    return std::string("I find a cool Runner Game, the link is ")
        .append(link)
        .append(" . Wish play with you. Come join me! ");
}

}  // namespace lanehop
