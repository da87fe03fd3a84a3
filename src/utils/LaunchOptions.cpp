/*
 * Turns the arguments into a LaunchOptions value and writes the help text. Both walk kOptions, so
 * a row added there is parsed and listed alike.
 */
#include "utils/LaunchOptions.h"

#include <array>
#include <optional>

namespace {

struct Option {
    const char* name;
    const char* about;
    std::optional<bool> fullscreen;  // what the option sets; none for the help options
};

constexpr std::array<Option, 4> kOptions{{
    {"--windowed", "play in a window", false},
    {"--fullscreen", "play on the whole screen", true},
    {"--help", "show this help and quit", std::nullopt},
    {"-h", "the same as --help", std::nullopt},
}};

constexpr std::size_t kNameColumn = 16;

}  // namespace

LaunchOptions LaunchOptions::parse(const std::vector<std::string>& args, bool windowedByDefault) {
    LaunchOptions result;
    result.fullscreen = !windowedByDefault;
    for (const std::string& arg : args) {
        const Option* found = nullptr;
        for (const Option& option : kOptions)
            if (arg == option.name) found = &option;
        // The first argument not in the table ends the parse, but what earlier ones set stays:
        // "--help x" returns help true together with an error.
        if (!found) {
            result.error = arg.starts_with("-") ? "unknown option '" + arg + "'" : "unexpected argument '" + arg + "'";
            return result;
        }
        // Tests whether the row holds a value, not what the value is: --windowed holds false and
        // must still take this branch.
        if (found->fullscreen)
            result.fullscreen = *found->fullscreen;
        else
            result.help = true;
    }
    return result;
}

std::string LaunchOptions::usage(bool windowedByDefault) {
    std::string text =
        "Usage: lisselle [OPTION]...\n"
        "A time-management game with a wedding-dress shop and a jewellery shop.\n\n";
    for (const Option& option : kOptions) {
        std::string line = "  " + std::string(option.name);
        // Pads to 16 columns, two of them the indent; a longer name would be cut, so kNameColumn
        // must grow with it.
        line.resize(kNameColumn, ' ');
        line += option.about;
        if (option.fullscreen && *option.fullscreen != windowedByDefault) line += " (the default)";
        text += line + "\n";
    }
    text += "\nEscape goes back; on the top menu it asks whether to quit the game.\n";
    return text;
}
