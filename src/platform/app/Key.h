// The device keys the game hears about, and how SDL key codes map to them.
#pragma once
#include <SDL.h>

#include <optional>

namespace plat {

enum class Key { Back, Menu, Search };

// Escape and the phone's back key give Back; menu and search give Menu and Search.
// Every other key is not ours and gives nothing.
std::optional<Key> keyFromSdl(SDL_Keycode code);

}  // namespace plat
