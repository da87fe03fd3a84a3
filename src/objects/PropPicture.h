// Adds the one picture of a prop or figure: an atlas still, or a frame clip playing on the animation clock.
#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace plat {
class MovieClip;
}

namespace PropPicture {

// The still of that atlas region, added to `into`.
void addStill(plat::Sprite& into, const std::string& picture);

// The clip of frames prefix + 1..frames (with `digits` digits), added to `into` and registered on
// the animation clock at once; `once` stops it on its last frame, `stopped` holds it on its first.
std::shared_ptr<plat::MovieClip> addClip(plat::Sprite& into, const std::string& prefix, int frames, int digits,
                                         float fps, bool once, bool stopped = false);

}  // namespace PropPicture
