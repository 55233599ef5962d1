#include "content/ui/MissionsPage.h"

namespace lanehop {

void MissionsPage::Build(GameObject& /*panel*/, MainMenuScreens& /*menu*/) {}

}  // namespace lanehop
