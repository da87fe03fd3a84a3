/*
 * Remembers the last pointer shape asked for and shows it through SDL system cursors, each created
 * on first use and kept until release() frees it. The shape is recorded even when video is not up.
 */
#include "platform/app/Cursor.h"

#include "platform/app/Statics.h"

#include <SDL.h>

#include <array>

namespace plat {

namespace {

Cursor::Shape& current() {
    static Cursor::Shape shape = Cursor::Shape::Arrow;
    return shape;
}
[[maybe_unused]] const bool kEnrolled = Statics::enrolValue(current());

std::array<SDL_Cursor*, 2>& made() {
    static std::array<SDL_Cursor*, 2> cursors{};
    return cursors;
}

SDL_SystemCursor systemCursor(Cursor::Shape shape) {
    return shape == Cursor::Shape::Hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

void Cursor::show(Shape shape) {
    if (shape == current()) return;
    current() = shape;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Cursor*& c = made()[static_cast<std::size_t>(shape)];
    if (!c) c = SDL_CreateSystemCursor(systemCursor(shape));
    if (c) SDL_SetCursor(c);
}

Cursor::Shape Cursor::shown() { return current(); }

void Cursor::release() {
    current() = Shape::Arrow;
    // The default cursor is set first, so that none of those freed below is still showing; the
    // emptied slots let show() create them again.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetCursor(SDL_GetDefaultCursor());
    for (SDL_Cursor*& c : made()) {
        if (c) SDL_FreeCursor(c);
        c = nullptr;
    }
}

}  // namespace plat
