// Horizontal and vertical alignment of text inside its box.
#pragma once

namespace plat {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

}  // namespace plat
