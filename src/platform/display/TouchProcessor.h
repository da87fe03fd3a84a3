// Turns raw touches (id, phase, stage position) into touch events: hit test, capture, hover.
#pragma once
#include <memory>
#include <vector>

#include "platform/display/Touch.h"

namespace plat {

class DisplayObject;
class Stage;

class TouchProcessor {
public:
    // `overlay` (may be null) is a layer above the stage that is hit-tested first; the overlay
    // stage itself is transparent to touches.
    explicit TouchProcessor(Stage& stage, Stage* overlay = nullptr);
    void setOverlay(Stage* overlay) { overlay_ = overlay; }

    // A touch in stage coordinates. Began hit-tests and captures: every later phase of the touch
    // goes to that object (even when it is hidden or removed meanwhile). Hover follows the
    // pointer and tells the object it left. Cancelled ends the touch without an Ended phase.
    void touch(int id, TouchPhase phase, float stageX, float stageY);
    // Cancels every active touch (focus lost, for instance).
    void cancelAll();
    int activeTouches() const;
    // The object a touch at this stage point would hit (the native layer first), or nullptr.
    DisplayObject* objectUnder(float stageX, float stageY) { return hit(stageX, stageY); }

private:
    struct Active {
        Touch touch;
        std::weak_ptr<DisplayObject> target;
    };
    DisplayObject* hit(float x, float y);
    Active* find(int id);
    void dispatchTo(const std::shared_ptr<DisplayObject>& target, const Touch& changed);
    void hover(float x, float y);
    void finish(int id);

    Stage& stage_;
    Stage* overlay_;
    std::vector<Active> active_;
    std::weak_ptr<DisplayObject> hoverTarget_;
    Touch hoverTouch_;
};

}  // namespace plat
