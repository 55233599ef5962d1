// Clipboard: the system clipboard for text, where "Share" leaves its message on a desktop. Its one
// rule: without a window (headless, tests) the text is kept in the process instead, so what was
// copied can always be read back.
#pragma once

#include <string>
#include <string_view>

namespace lanehop {

class Clipboard {
public:
    // False when the system refused the text (it is still kept in the process).
    static bool SetText(std::string_view text);
    static std::string GetText();
};

}  // namespace lanehop
