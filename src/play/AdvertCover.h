// The cover a play scene shows while it waits for a full-screen advert: a backdrop and the loader clip.
#pragma once
#include <string>

#include "platform/display/Sprite.h"

class AdvertCover : public plat::Sprite {
public:
    // The backdrop picture over the whole screen and the looping loader, faint and enlarged.
    explicit AdvertCover(const std::string& backdrop);
};
