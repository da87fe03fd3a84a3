/*
 * Builds an event of the one fixed type, taking over the command string.
 */
#include "events/GameEvent.h"

#include <utility>

GameEvent::GameEvent(std::string cmd) : plat::Event(CONTROL_TYPE, true), command(std::move(cmd)) {}
