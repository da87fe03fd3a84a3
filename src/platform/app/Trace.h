// Developer trace lines: written to stderr, unless a sink takes them (the tests keep them in memory).
#pragma once
#include <string_view>

namespace plat {
void trace(std::string_view line);

// Where trace lines go instead of stderr; nullptr puts them back on stderr. Set before any
// thread traces: lines may come from the network worker too.
using TraceSink = void (*)(std::string_view line);
void setTraceSink(TraceSink sink);
}  // namespace plat
