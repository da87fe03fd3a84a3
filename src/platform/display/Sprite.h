// A plain container: the base of scenes and floor objects.
#pragma once
#include "platform/display/DisplayObjectContainer.h"

namespace plat {

class Sprite : public DisplayObjectContainer {};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace plat
