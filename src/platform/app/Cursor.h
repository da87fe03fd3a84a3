// The mouse pointer's look: SDL's system arrow or hand; the shape asked for is kept where none shows.
#pragma once

namespace plat {

class Cursor {
public:
    enum class Shape { Arrow, Hand };

    // Shows the shape; a video driver without system cursors (the dummy one) shows nothing,
    // but the shape is still the one asked for.
    static void show(Shape shape);
    static Shape shown();
    // Frees the system cursors and goes back to the arrow (before video shuts down).
    static void release();
};

}  // namespace plat
