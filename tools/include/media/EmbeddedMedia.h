// The atlas descriptors built into the app, one XML text per sheet file.
#pragma once
#include <string_view>

namespace media {
// Descriptor XML of a sheet ("image1.png"); empty when the sheet is unknown.
std::string_view atlasDescriptor(std::string_view sheetFile);
}
