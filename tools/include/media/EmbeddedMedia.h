// The atlas descriptors built into the app, one XML text per sheet file.
#pragma once
#include <string_view>

// The build writes the media folder (bin/media/) next to the programs:
//   image1.png, jewelimage1.png, image2.png, image3.png, image4.png, image5.png, jewelimage2.png,
//   jewelimage3.png      the eight sheets (their descriptors also as <stem>.xml, and built in below)
//   splash_bg.png        the splash, 768 x 1024 portrait (shown turned a quarter turn anticlockwise)
//   ad_card.png          the house advert's full-screen card, 960 x 640
//   ad_banner.png        the house advert's banner strip, 640 x 100
//   <effect>.wav         BEEP1B, dollar, door1, KYA_F, E_F, pressbtn, pickingspells, SCALES
//   VideoGameChildishHero.wav   the music, a seamless loop
//   fonts/GameFont.ttf, fonts/GameFont1.ttf, fonts/Ubuntu.otf
namespace media {
// Descriptor XML of a sheet ("image1.png"); empty when the sheet is unknown.
std::string_view atlasDescriptor(std::string_view sheetFile);
}  // namespace media
