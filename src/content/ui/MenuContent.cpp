#include "content/ui/MenuContent.h"

namespace lanehop {

void MenuContent::Build(const PageTables::Built& /*pages*/, MainMenuScreens& /*menu*/) {}

}  // namespace lanehop
