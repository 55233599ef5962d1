// UrlOpener: opens a web address in the desktop's own browser, the way the phone opens a store page.
// Its one rule: only a plain http or https address gets through (no spaces, no control characters,
// no other scheme), and it is handed to the system opener directly, never to a shell. Without a
// window (headless, tests) the address is only logged.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lanehop {

class UrlOpener {
public:
    static constexpr std::size_t kMaxLength = 2048;

    // True when the address was handed on; a refused address is logged and goes nowhere.
    static bool Open(std::string_view url);
    static bool IsOpenable(std::string_view url);

    // Replaces the system opener (tests, other hosts); an empty one puts it back.
    static void SetHandler(std::function<void(std::string_view url)> handler);
    // The last address handed on, for tests and the report.
    static const std::string& lastOpened();
};

}  // namespace lanehop
