/*
 * Finds a command by comparing its exact text with each entry.
 */
#include "events/Command.h"

std::optional<Command> Commands::named(std::string_view text) {
    for (const Command c : kAll)
        if (Commands::text(c) == text) return c;
    return std::nullopt;
}
