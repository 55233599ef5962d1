#include "menus/onMenuChange.h"

namespace lanehop {

void onMenuChange::OnEnable() {}

}  // namespace lanehop
