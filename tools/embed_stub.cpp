/*
 * Answers every sheet name with an empty view, meaning unknown sheet.
 */
#include "media/EmbeddedMedia.h"

namespace media {
std::string_view atlasDescriptor(std::string_view) { return {}; }
}
