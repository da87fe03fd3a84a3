// Which way a walker on the floor faces: the customers of both shops and the assistant.
#pragma once

// Left, right, up the screen (back view), down the screen (front view); None while standing.
enum class Facing { None, Left, Right, Up, Down };
