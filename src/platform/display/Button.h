// A picture with an optional label that raises "triggered" when a touch begun on it ends on it.
#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace plat {

class Button : public DisplayObjectContainer {
public:
    // Without a down picture, the button shrinks a little while pressed.
    explicit Button(TexturePtr up, std::string text = "", TexturePtr down = nullptr);

    bool enabled() const { return enabled_; }
    // A disabled button is dimmed and ignores touches.
    void setEnabled(bool enabled);
    const std::string& text() const;
    void setText(std::string text);
    // The label (created on first use), for its font, size, colour and alignment.
    TextField& textField();
    const TexturePtr& upState() const { return up_; }
    void setUpState(TexturePtr up);
    const TexturePtr& downState() const { return down_; }
    void setDownState(TexturePtr down);
    bool isDown() const { return pressed_; }

private:
    void onTouch(Event& event);
    void showState(bool down);

    TexturePtr up_;
    TexturePtr down_;
    std::shared_ptr<Sprite> contents_;
    std::shared_ptr<Image> background_;
    std::shared_ptr<TextField> label_;
    bool enabled_ = true;
    bool pressed_ = false;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace plat
