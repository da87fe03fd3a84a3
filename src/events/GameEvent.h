// The scene-change event: bubbles up from a scene to the router, naming the next scene.
#pragma once
#include "events/Command.h"
#include "platform/display/Event.h"

#include <string>

class GameEvent : public plat::Event {
public:
    static constexpr const char* CONTROL_TYPE = "gamecontrol";

    explicit GameEvent(Command next);

    // The next scene's command text ("MainMenu", "Games", "JewelShop", ...); the router builds
    // only what an exact command text names.
    std::string command;
};
