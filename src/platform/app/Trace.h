// Developer trace lines, written to stderr only.
#pragma once
#include <string_view>

namespace plat {
void trace(std::string_view line);
}
