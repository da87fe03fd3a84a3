/*
 * Builds a bubbling event that carries the next command's text.
 */
#include "events/GameEvent.h"

GameEvent::GameEvent(Command next) : plat::Event(CONTROL_TYPE, true), command(Commands::text(next)) {}
