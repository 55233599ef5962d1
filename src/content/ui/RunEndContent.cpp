#include "content/ui/RunEndContent.h"

namespace lanehop {

void RunEndContent::Build(const PageTables::Built& /*pages*/, GameObject& /*hud*/,
                          Vex_IngameUiControl& /*ui*/) {}

}  // namespace lanehop
