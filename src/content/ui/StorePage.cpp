#include "content/ui/StorePage.h"

namespace lanehop {

void StorePage::Build(GameObject& /*panel*/, MainMenuScreens& /*menu*/) {}

}  // namespace lanehop
