// The scene-change event: bubbles up from a scene to the router, naming the next scene.
#pragma once
#include "platform/display/Event.h"

#include <string>

class GameEvent : public plat::Event {
public:
    static constexpr const char* CONTROL_TYPE = "gamecontrol";

    explicit GameEvent(std::string cmd);

    // The next scene's command text ("MainMenu", "Games", "JewelShop", ...).
    std::string command;
};
