// The scene commands: what a scene asks the router for, and the exact text its event carries.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

enum class Command {
    MainMenu,
    Menu,
    Help,
    Games,
    Shops,
    LevelUp,
    GameOver,
    GameWon,
    JewelMenu,
    JewelGame,
    JewelHelp,
    JewelShop,
    JewelLevelUp,
    JewelGameOver,
    JewelGameWon,
};

class Commands {
public:
    static constexpr std::size_t kCount = 15;
    // Every command, in the order of the enum.
    static constexpr std::array<Command, kCount> kAll = {
        Command::MainMenu,  Command::Menu,      Command::Help,         Command::Games,         Command::Shops,
        Command::LevelUp,   Command::GameOver,  Command::GameWon,      Command::JewelMenu,     Command::JewelGame,
        Command::JewelHelp, Command::JewelShop, Command::JewelLevelUp, Command::JewelGameOver, Command::JewelGameWon};

    // The text an event carries for a command ("MainMenu", "Games", "JewelShop", ...).
    static constexpr std::string_view text(Command c) { return kTexts[static_cast<std::size_t>(c)]; }
    // The command whose text is exactly `text` (case-sensitive); none for any other text.
    static std::optional<Command> named(std::string_view text);

private:
    static constexpr std::array<std::string_view, kCount> kTexts = {
        "MainMenu",  "Menu",      "Help",      "Games",     "Shops",        "LevelUp",       "GameOver",    "GameWon",
        "JewelMenu", "JewelGame", "JewelHelp", "JewelShop", "JewelLevelUp", "JewelGameOver", "JewelGameWon"};
    static_assert(static_cast<std::size_t>(Command::JewelGameWon) + 1 == kCount);
};
