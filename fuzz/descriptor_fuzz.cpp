// Fuzzes the cross-promotion descriptor reader with arbitrary bytes. Whatever the input, Parse either
// refuses it with a reason or returns a descriptor whose count matches its items and whose ToJson text
// parses back to the same descriptor (and to the same text again). Any other outcome aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "services/IconFileName.h"
#include "services/MoreAppsDescriptor.h"

namespace {

using lanehop::MoreAppsDescriptor;

void Require(bool property) {
    if (!property) std::abort();
}

// A plain icon name can never reach outside the icon folder.
void CheckIconName(std::string_view name) {
    if (!lanehop::IconFileName::IsPlain(name)) return;
    Require(name != "." && name != "..");
    Require(name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos);
    Require(!name.empty() && name.size() <= lanehop::IconFileName::kMaxBytes);
}

void CheckRoundTrip(const MoreAppsDescriptor& descriptor) {
    Require(descriptor.AppsCount >= 0 &&
            static_cast<std::size_t>(descriptor.AppsCount) == descriptor.Items.size());
    const std::string text = descriptor.ToJson();
    std::string error;
    const std::optional<MoreAppsDescriptor> again = MoreAppsDescriptor::Parse(text, &error);
    Require(again.has_value() && error.empty());
    Require(*again == descriptor);
    Require(again->ToJson() == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<MoreAppsDescriptor> descriptor = MoreAppsDescriptor::Parse(text, &error);
    if (!descriptor) {
        Require(!error.empty());
        return 0;
    }
    Require(error.empty());
    CheckRoundTrip(*descriptor);
    for (const lanehop::AppItem& item : descriptor->Items) CheckIconName(item.IconUrl);
    return 0;
}
