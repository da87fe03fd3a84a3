/*
 * Draws a string inside a fixed box from a cached texture. Setters that alter the rendered letters
 * only raise a dirty flag; the next size query or render() makes the texture again through
 * textTexture(). Letters are rendered white and tinted at draw time, so a colour change costs no
 * new texture. Bounds and hit tests use the box, whatever the size of the text in it.
 */
#include "platform/display/TextField.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/display/Fonts.h"
#include "platform/display/Renderer.h"

namespace plat {

TextField::TextField(float width, float height, std::string text, std::string fontName, int fontSize,
                     std::uint32_t color, bool bold)
    : boxW_(width),
      boxH_(height),
      text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      color_(color),
      bold_(bold) {}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void TextField::setFontName(std::string name) {
    if (name == fontName_) return;
    fontName_ = std::move(name);
    dirty_ = true;
}

void TextField::setFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    dirty_ = true;
}

void TextField::setBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    dirty_ = true;
}

void TextField::setHAlign(HAlign a) {
    if (a == hAlign_) return;
    hAlign_ = a;
    dirty_ = true;  // lines of wrapped text are aligned when rendered
}

// Only the width can change where lines wrap, so a new height keeps the cached texture; render()
// reads the height afresh for placing and cutting.
void TextField::setBoxSize(float width, float height) {
    if (width != boxW_) dirty_ = true;
    boxW_ = width;
    boxH_ = height;
}

const TexturePtr& TextField::textTexture() {
    if (!dirty_) return cache_;
    // Cleared before the attempt, so a failure is remembered too: with no font the cache stays
    // null and no retry happens until a setter marks it dirty again.
    dirty_ = false;
    cache_.reset();
    if (text_.empty() || disposed()) return cache_;
    TTF_Font* font = Fonts::open(fontName_, fontSize_, bold_);
    if (!font) return cache_;
    // One line when it fits (sized to the text), else wrapped to the box and aligned per line.
    const SDL_Color white{255, 255, 255, 255};
    int lineW = 0, lineH = 0;
    SDL_Surface* s = nullptr;
    if (TTF_SizeUTF8(font, text_.c_str(), &lineW, &lineH) == 0 && lineW <= boxW_ &&
        text_.find('\n') == std::string::npos) {
        s = TTF_RenderUTF8_Blended(font, text_.c_str(), white);
    } else {
        // Indexed by HAlign, so the order must stay Left, Center, Right.
        static const int wrapAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
        TTF_SetFontWrappedAlign(font, wrapAlign[static_cast<int>(hAlign_)]);
        // The width is kept at 1 or more because SDL_ttf takes a wrap width of 0 as breaking at
        // newlines only.
        s = TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), white, static_cast<Uint32>(std::max(1.0f, boxW_)));
    }
    if (s) cache_ = Texture::fromBitmap(Bitmap::fromSurface(s));
    if (cache_) cache_->setSmoothing(true);  // letters stay soft when the stage is stretched
    return cache_;
}

float TextField::textWidth() {
    const TexturePtr& t = textTexture();
    return t ? static_cast<float>(t->width()) : 0.0f;
}

float TextField::textHeight() {
    const TexturePtr& t = textTexture();
    return t ? static_cast<float>(t->height()) : 0.0f;
}

Rect TextField::bounds(const DisplayObject* targetSpace) const {
    return boundsOfLocalRect({0, 0, boxW_, boxH_}, targetSpace);
}

DisplayObject* TextField::hitTest(Point local) { return hitTestLocalRect({0, 0, boxW_, boxH_}, local); }

void TextField::render(Renderer& renderer, const Matrix& world, float parentAlpha) {
    const TexturePtr& t = textTexture();
    if (!t) return;
    // Place the text block in the box; what does not fit is cut at the box edges.
    const float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    const float fx[] = {0, (boxW_ - tw) / 2, boxW_ - tw};
    const float fy[] = {0, (boxH_ - th) / 2, boxH_ - th};
    float ox = fx[static_cast<int>(hAlign_)], oy = fy[static_cast<int>(vAlign_)];
    // A negative offset means the text is larger than the box and becomes a cut into the texture:
    // text 140 wide centred in a box of 100 gives ox -20, so drawing starts at texture column 20,
    // at box position 0, and sw is min(120, 100) = 100.
    const int sx = ox < 0 ? static_cast<int>(-ox) : 0, sy = oy < 0 ? static_cast<int>(-oy) : 0;
    ox = std::max(0.0f, ox);
    oy = std::max(0.0f, oy);
    const int sw = std::min(t->width() - sx, static_cast<int>(boxW_)),
              sh = std::min(t->height() - sy, static_cast<int>(boxH_));
    const Matrix at{1, 0, 0, 1, std::round(ox), std::round(oy)};
    renderer.drawTextureRegion(*t, sx, sy, sw, sh, Matrix::concat(at, world), parentAlpha * alpha(), color_);
}

void TextField::dispose() {
    cache_.reset();
    DisplayObject::dispose();
}

}  // namespace plat
