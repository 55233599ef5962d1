#include "content/ui/MenuIcons.h"

namespace lanehop {

void MenuIcons::Register() {}

}  // namespace lanehop
