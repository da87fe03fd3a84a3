// How the advertising stand-in behaves: when adverts arrive and whether they close by themselves.
#pragma once

namespace plat {

struct AdScript {
    // Frames from cache() until the full-screen advert is received; below 0: never.
    int receiveAfterFrames = 1;
    // Frames a shown full-screen advert stays before it is dismissed by itself; below 0: it
    // stays until its close button is tapped or the back key is pressed.
    int dismissAfterFrames = -1;
    // Frames from showBanner() until the banner is received; below 0: never.
    int bannerAfterFrames = 1;
    // Draw the card and the banner on the App's native layer.
    bool draw = true;
};

}  // namespace plat
