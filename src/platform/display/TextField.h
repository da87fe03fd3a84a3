// A box of text in a named font, size, colour and weight, aligned inside the box.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextAlign.h"
#include "platform/display/Texture.h"

namespace plat {

class TextField : public DisplayObject {
public:
    TextField(float width, float height, std::string text, std::string fontName = "GameFont", int fontSize = 12,
              std::uint32_t color = 0x000000, bool bold = false);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }
    bool bold() const { return bold_; }
    void setBold(bool bold);
    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign a) { vAlign_ = a; }
    // The unscaled box.
    float boxWidth() const { return boxW_; }
    float boxHeight() const { return boxH_; }
    void setBoxSize(float width, float height);
    // Size of the rendered text (0 x 0 when empty or the font is missing).
    float textWidth();
    float textHeight();

    Rect bounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Renderer& renderer, const Matrix& world, float parentAlpha) override;
    void dispose() override;

private:
    // The rendered text (white, tinted when drawn); remade after a change.
    const TexturePtr& textTexture();

    float boxW_;
    float boxH_;
    std::string text_;
    std::string fontName_;
    int fontSize_;
    std::uint32_t color_;
    bool bold_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    TexturePtr cache_;
    bool dirty_ = true;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace plat
