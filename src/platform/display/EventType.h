// The standard event type texts of the display tree.
#pragma once

namespace plat {

struct EventType {
    static constexpr const char* Added = "added";
    static constexpr const char* AddedToStage = "addedToStage";
    static constexpr const char* Removed = "removed";
    static constexpr const char* RemovedFromStage = "removedFromStage";
    static constexpr const char* EnterFrame = "enterFrame";
    static constexpr const char* Triggered = "triggered";
    static constexpr const char* Touch = "touch";
    static constexpr const char* Complete = "complete";
};

}  // namespace plat
