// Where a text field's letters stand on the stage: its rendered lines, aligned in its box as drawn.
#pragma once
#include "platform/display/Rect.h"
#include "platform/display/TextField.h"

namespace testsupport {

plat::Rect drawnText(plat::TextField& text);

}  // namespace testsupport
