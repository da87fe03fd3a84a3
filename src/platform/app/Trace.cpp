#include "platform/app/Trace.h"

#include <cstdio>

namespace plat {
void trace(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }
}  // namespace plat
