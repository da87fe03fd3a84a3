// The common frame of the dress shop's level-up, game-over, game-won and help screens.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace plat {
class Button;
class TextField;
}

class EndScreen : public plat::Sprite {
public:
    EndScreen();
    ~EndScreen() override;

    // The text shown beside a label, by its label ("Level", "Cash", "Earned"); empty when none.
    std::string lineValue(const std::string& label) const;
    bool left() const { return leaving_; }

protected:
    // Builds the screen; runs once, when the screen is first added to the display tree.
    virtual void build() = 0;
    // Runs once when the screen leaves, before its command is raised.
    virtual void onLeave() {}

    // The decor and the panel at sx x sy of its size.
    void decor(float panelScaleX, float panelScaleY);
    // A title picture centred on the panel's top.
    void title(const std::string& picture);
    // A label with its value to its right, on line `row` (0 at the top).
    void line(int row, const std::string& label, const std::string& value);
    // A button centred on design x, at design y; a tap runs `action` once the screen is
    // not leaving.
    std::shared_ptr<plat::Button> addButton(const std::string& up, const std::string& down, double cx, double y,
                                            std::function<void()> action, float scale = 1);
    // Releases the children and raises `command`; only the first call does anything.
    void leave(const std::string& command);

private:
    struct Line {
        std::string label;
        std::shared_ptr<plat::TextField> value;
    };
    bool built_ = false;
    bool leaving_ = false;
    std::vector<Line> lines_;
};
