/*
 * Scans a small constant table, in which several SDL codes may share one Key, and returns an empty
 * optional for a code not listed.
 */
#include "platform/app/Key.h"

#include <array>
#include <utility>

namespace plat {

std::optional<Key> keyFromSdl(SDL_Keycode code) {
    static constexpr std::array<std::pair<SDL_Keycode, Key>, 5> table{{
        {SDLK_ESCAPE, Key::Back},
        {SDLK_AC_BACK, Key::Back},
        {SDLK_MENU, Key::Menu},
        {SDLK_APPLICATION, Key::Menu},
        {SDLK_AC_SEARCH, Key::Search},
    }};
    for (const auto& [sdl, key] : table) {
        if (sdl == code) return key;
    }
    return std::nullopt;
}

}  // namespace plat
