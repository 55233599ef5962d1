// StoreLinks: where the menu's "Rate", "More" and "Share" point. The addresses are settings of the
// build (a build may define its own); the app's own store page is made from its package identifier,
// which must be a plain name, and is given in its web form, which a desktop and a phone both open.
#pragma once

#include <string>
#include <string_view>

#ifndef LANEHOP_STORE_DETAILS_ADDRESS
#define LANEHOP_STORE_DETAILS_ADDRESS "https://play.google.com/store/apps/details?id="
#endif
#ifndef LANEHOP_MORE_APPS_ADDRESS
#define LANEHOP_MORE_APPS_ADDRESS "https://play.google.com/store/apps/developer?id=Lanehop+Games"
#endif

namespace lanehop {

class StoreLinks {
public:
    static constexpr std::string_view DetailsAddress = LANEHOP_STORE_DETAILS_ADDRESS;  // + package id
    static constexpr std::string_view MoreAppsAddress = LANEHOP_MORE_APPS_ADDRESS;

    // Letters, digits, '_' and '.', nothing else and not empty.
    static bool IsPlainIdentifier(std::string_view id);
    // The store page of the app with that package identifier; empty when the identifier is not plain.
    static std::string DetailsLink(std::string_view packageId);
    // The message "Share" hands on, around the app's store page.
    static std::string ShareText(std::string_view link);
};

}  // namespace lanehop
