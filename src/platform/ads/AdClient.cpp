/*
 * Imitates an advert service by counting frames: a request starts a countdown, advanceFrame() runs
 * it down, flags change and report() tells the listeners. An empty holder sprite on the App's
 * overlay supplies the frames, while card and banner are separate sprites on the same layer.
 * Process-wide defaults hold the script, which a client copies at creation, the artwork paths, and
 * weak references to clients, searched newest first for the back key and the banner area.
 */
#include "platform/ads/AdClient.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "platform/app/App.h"
#include "platform/app/Statics.h"
#include "platform/display/EventType.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"

namespace plat {

namespace {

struct Defaults {
    AdScript script;
    std::string cardPicture;                    // "" = the app's media/ad_card.png when there is one
    std::string bannerPicture;                  // "" = the app's media/ad_banner.png when there is one
    std::vector<std::weak_ptr<AdClient>> live;  // newest last, for the back key
};

Defaults& defaults() {
    static Defaults d;
    return d;
}
[[maybe_unused]] const bool kEnrolled = Statics::enrolValue(defaults());

constexpr std::uint32_t kBackdrop = 0x1c1420;
constexpr std::uint32_t kPanel = 0xfff3f7;
constexpr std::uint32_t kInk = 0x5a2d4e;
constexpr std::uint32_t kClose = 0xc8416e;
constexpr std::uint32_t kBannerStrip = 0xf7d6e4;

constexpr float kBannerAspect = 6.4f;  // 320 x 50, the usual banner shape

// The picture to draw: the one set, else the app's own file of that name, else none.
std::string artwork(const std::string& chosen, const char* file) {
    // A chosen path is returned unchecked; pictureOr() draws a plain quad if no texture comes of
    // it.
    if (!chosen.empty()) return chosen;
    char* base = SDL_GetBasePath();
    if (!base) return "";
    std::string path = std::string(base) + "media/" + file;
    // SDL allocates this string for the caller, so it is freed once its text is copied into the
    // path.
    SDL_free(base);
    std::error_code ec;
    // With the error_code overload a failed lookup means no picture rather than an exception.
    return std::filesystem::is_regular_file(path, ec) ? path : "";
}

std::shared_ptr<DisplayObject> pictureOr(const std::string& path, float w, float h, std::uint32_t color) {
    if (!path.empty()) {
        if (auto texture = Texture::fromFile(path)) {
            auto image = std::make_shared<Image>(texture);
            image->setWidth(w);
            image->setHeight(h);
            return image;
        }
    }
    return std::make_shared<Quad>(w, h, color);
}

std::shared_ptr<TextField> label(float w, float h, const std::string& text, int size, std::uint32_t color) {
    auto field = std::make_shared<TextField>(w, h, text, "GameFont", size, color, true);
    field->setHAlign(HAlign::Center);
    field->setVAlign(VAlign::Center);
    field->setTouchable(false);
    return field;
}

}  // namespace

std::shared_ptr<AdClient> AdClient::create() {
    // The constructor is private, out of reach of make_shared. attach() has to wait until this
    // shared owner exists, because weak_from_this() is empty before that.
    std::shared_ptr<AdClient> client(new AdClient());
    client->attach();
    auto& live = defaults().live;
    live.erase(std::remove_if(live.begin(), live.end(), [](const auto& w) { return w.expired(); }), live.end());
    live.push_back(client);
    return client;
}

AdClient::AdClient() : script_(defaults().script) {}

AdClient::~AdClient() { dispose(); }

void AdClient::attach() {
    App* app = App::current();
    // Without an App layer_ stays empty: countdowns and reports still work, but nothing is drawn.
    if (!app) return;
    layer_ = app->overlayPtr();
    holder_ = std::make_shared<Sprite>();
    holder_->setName("adClient");
    // The client owns holder_, and holder_ owns this listener. A shared pointer here would close a
    // cycle and the client would never be destroyed.
    std::weak_ptr<AdClient> weak = weak_from_this();
    holder_->addEventListener(EventType::EnterFrame, [weak](Event&) {
        if (auto self = weak.lock()) self->advanceFrame();
    });
    app->overlay().addChild(holder_);
}

void AdClient::setUnitIds(std::string first, std::string second) {
    unitIds_[0] = std::move(first);
    unitIds_[1] = std::move(second);
}

void AdClient::cache() {
    // A repeated request does not restart the countdown. received_ stays set while a card shows,
    // so the next advert can be asked for only after dismissal.
    if (disposed_ || received_ || cacheAsked_) return;
    cacheAsked_ = true;
    framesToReceive_ = script_.receiveAfterFrames;
}

void AdClient::show() {
    if (disposed_ || showing_) return;
    if (!received_) {
        // This only remembers the wish. It requests no advert, so cache() must be called as well.
        showWanted_ = true;
        return;
    }
    showWanted_ = false;
    showing_ = true;
    framesShown_ = 0;
    drawCard();
}

void AdClient::dismiss() {
    if (disposed_ || !showing_) return;
    // Both flags are cleared before the report, so a Dismissed listener can call cache() at once.
    showing_ = false;
    received_ = false;
    clearCard();
    report(AdReport::Dismissed);
}

void AdClient::setBannerUnitId(std::string id) { bannerUnitId_ = std::move(id); }

void AdClient::showBanner() {
    if (disposed_) return;
    // Asking again takes down a banner already drawn and starts the countdown afresh.
    clearBanner();
    bannerShown_ = false;
    bannerAsked_ = true;
    framesToBanner_ = script_.bannerAfterFrames;
}

void AdClient::removeBanner() {
    bannerAsked_ = false;
    bannerShown_ = false;
    clearBanner();
}

AdClient::ListenerId AdClient::on(AdReport report, std::function<void()> listener) {
    // Real ids start at 1, so 0 means that nothing was registered, and passing it to off() removes
    // nothing.
    if (disposed_ || !listener) return 0;
    const ListenerId id = nextId_++;
    listeners_.push_back({report, id, std::move(listener)});
    return id;
}

void AdClient::off(AdReport report, ListenerId id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [&](const Listener& l) { return l.report == report && l.id == id; }),
                     listeners_.end());
}

void AdClient::dispose() {
    if (disposed_) return;
    disposed_ = true;
    listeners_.clear();
    showing_ = false;
    bannerShown_ = false;
    clearCard();
    clearBanner();
    if (holder_) {
        // layer_ is weak because the App may go first; once the overlay is gone there is nothing
        // to detach from.
        if (layer_.lock()) holder_->removeFromParent();
        holder_->removeEventListeners();
        holder_.reset();
    }
}

void AdClient::advanceFrame() {
    if (disposed_) return;
    auto keep = weak_from_this().lock();  // a report may let go of the last owner
    // A script value of 3 counts 2, 1, 0 and delivers on the third frame; 0 and 1 both deliver on
    // the next one.
    if (cacheAsked_ && framesToReceive_ >= 0 && --framesToReceive_ <= 0) {
        cacheAsked_ = false;
        received_ = true;
        report(AdReport::Received);
        if (disposed_) return;
        if (showWanted_) show();
    } else if (showing_ && script_.dismissAfterFrames >= 0 && ++framesShown_ >= script_.dismissAfterFrames) {
        // The receiving frame skips this branch, so with dismissAfterFrames at 2 an advert shown
        // on receipt closes two frames later.
        dismiss();
        if (disposed_) return;
    }
    if (bannerAsked_ && framesToBanner_ >= 0 && --framesToBanner_ <= 0) {
        bannerAsked_ = false;
        bannerShown_ = true;
        // Drawn before the report, so a listener can already ask bannerArea() for the place.
        drawBanner();
        report(AdReport::BannerReceived);
    }
}

void AdClient::report(AdReport which) {
    // Listeners may add or remove others, or dispose of the client, while a report runs. Calling
    // copies keeps a listener that removes itself alive until it returns. The second look at the
    // live list skips one removed meanwhile, and one added meanwhile waits for the next report.
    std::vector<Listener> snapshot;
    for (const auto& l : listeners_)
        if (l.report == which) snapshot.push_back(l);
    for (const auto& l : snapshot) {
        if (disposed_) return;
        const bool stillThere =
            std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; });
        if (stillThere) l.fn();
    }
}

void AdClient::drawCard() {
    auto layer = layer_.lock();
    // The advert still counts as showing here and can be dismissed; only its picture is absent.
    if (!script_.draw || !layer) return;
    const float w = static_cast<float>(layer->stageWidth());
    const float h = static_cast<float>(layer->stageHeight());
    card_ = std::make_shared<Sprite>();
    card_->setName("adCard");
    auto backdrop = std::make_shared<Quad>(w, h, kBackdrop);
    backdrop->setAlpha(0.75f);
    card_->addChild(backdrop);  // covers the screen: taps on the card never reach the game

    // With artwork the card is the picture over the whole screen; without, a drawn panel.
    const std::string picture = artwork(defaults().cardPicture, "ad_card.png");
    const float scale = picture.empty() ? 0.72f : 1.0f;
    // On a 1000 x 600 stage without artwork the panel is 720 x 432 at (140, 84).
    const float pw = w * scale, ph = h * scale, px = (w - pw) / 2, py = (h - ph) / 2;
    auto panel = pictureOr(picture, pw, ph, kPanel);
    panel->setX(px);
    panel->setY(py);
    card_->addChild(panel);
    if (picture.empty()) {
        auto title = label(pw, ph * 0.5f, "Advertisement", static_cast<int>(h / 16), kInk);
        title->setX(px);
        title->setY(py + ph * 0.25f);
        card_->addChild(title);
    }

    const float side = std::max(32.0f, h / 10);
    auto close = closeButton(side);
    // The button overlaps the panel's top right corner but stays 4 units inside the screen. At
    // 1000 x 600 its side is 60: it lands at (815, 69) on the drawn panel, and at (936, 4) on
    // full-screen artwork.
    close->setX(std::min(px + pw - side * 0.75f, w - side - 4));
    close->setY(std::max(py - side * 0.25f, 4.0f));
    card_->addChild(close);
    layer->addChild(card_);
}

std::shared_ptr<Sprite> AdClient::closeButton(float side) {
    auto close = std::make_shared<Sprite>();
    close->setName("adCloseButton");
    close->addChild(std::make_shared<Quad>(side, side, kClose));
    // The turns are plus and minus 45 degrees in radians. Each bar's pivot is its own middle,
    // placed on the button's centre, so the two cross there.
    for (float turn : {0.785398f, -0.785398f}) {  // a white cross, drawn without any font
        auto bar = std::make_shared<Quad>(side * 0.62f, side * 0.12f, 0xffffff);
        bar->setPivotX(side * 0.31f);
        bar->setPivotY(side * 0.06f);
        bar->setX(side / 2);
        bar->setY(side / 2);
        bar->setRotation(turn);
        bar->setTouchable(false);
        close->addChild(bar);
    }
    // Closes when a touch that began on it ends on it.
    DisplayObject* raw = close.get();
    std::weak_ptr<AdClient> weak = weak_from_this();
    close->addEventListener(EventType::Touch, [weak, raw](Event& e) {
        const Touch* ended = static_cast<TouchEvent&>(e).getTouch(raw, TouchPhase::Ended);
        if (!ended) return;
        // The release reaches the button even after the finger has slid off, so its position is
        // checked in the button's own coordinates.
        const Point at = ended->location(raw);
        const Rect box = raw->bounds(raw);
        if (at.x < box.x || at.y < box.y || at.x > box.x + box.width || at.y > box.y + box.height) return;
        if (auto self = weak.lock()) self->dismiss();
    });
    return close;
}

void AdClient::drawBanner() {
    auto layer = layer_.lock();
    if (!script_.draw || !layer) return;
    const float h = std::max(32.0f, static_cast<float>(layer->stageHeight()) / 10);
    // A stage of 800 x 480 gives a strip 48 high and 307.2 wide, starting at x 246.4. On a narrow
    // stage only the width shrinks.
    const float w = std::min(static_cast<float>(layer->stageWidth()), h * kBannerAspect);
    const std::string picture = artwork(defaults().bannerPicture, "ad_banner.png");
    banner_ = std::make_shared<Sprite>();
    banner_->setName("adBanner");
    banner_->addChild(pictureOr(picture, w, h, kBannerStrip));
    if (picture.empty()) banner_->addChild(label(w, h, "Advertisement", static_cast<int>(h / 2.4f), kInk));
    banner_->setX((layer->stageWidth() - w) / 2);  // top centre
    banner_->setTouchable(false);                  // a stand-in: it never takes a tap meant for the game
    layer->addChild(banner_);
}

void AdClient::clearCard() {
    if (card_ && layer_.lock()) card_->removeFromParent(true);
    card_.reset();
}

void AdClient::clearBanner() {
    if (banner_ && layer_.lock()) banner_->removeFromParent(true);
    banner_.reset();
}

void AdClient::setScript(AdScript script) { defaults().script = script; }

AdScript AdClient::script() { return defaults().script; }

// Paths are read when something is drawn, so unlike the script they also affect existing clients.
void AdClient::setArtwork(std::string cardPicture, std::string bannerPicture) {
    defaults().cardPicture = std::move(cardPicture);
    defaults().bannerPicture = std::move(bannerPicture);
}

std::optional<Rect> AdClient::bannerArea() {
    const auto& live = defaults().live;
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
        auto client = it->lock();
        // With drawing off banner_ stays empty, so no area is given even while bannerShowing() is
        // true.
        if (client && !client->disposed_ && client->banner_ && client->banner_->parent())
            return client->banner_->bounds(nullptr);
    }
    return std::nullopt;
}

bool AdClient::handleBackKey() {
    auto& live = defaults().live;
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
        auto client = it->lock();
        if (client && client->showing()) {
            // The locked pointer keeps the client alive while its listeners run. Returning
            // straight afterwards matters, since a listener that creates a client changes the list
            // and invalidates the iterator.
            client->dismiss();
            return true;
        }
    }
    return false;
}

}  // namespace plat
