// The advertising client: full-screen adverts and a smart banner, drawn by our own stand-in.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdScript.h"
#include "platform/display/Rect.h"

namespace plat {

class Sprite;
class Stage;

enum class AdReport { Received, Dismissed, BannerReceived };

// No advertising network exists here: adverts "arrive" after the frames the script says and
// are drawn on the native layer (a full-screen card with a close button; a banner strip at the
// top centre). Reports run on the main thread during a frame. After dispose() nothing is
// drawn and no report is made. Frames count only while the App's tree runs.
class AdClient : public std::enable_shared_from_this<AdClient> {
public:
    using ListenerId = std::uint64_t;

    static std::shared_ptr<AdClient> create();
    ~AdClient();
    AdClient(const AdClient&) = delete;
    AdClient& operator=(const AdClient&) = delete;

    // Full-screen adverts. The client takes two unit identifiers.
    void setUnitIds(std::string first, std::string second);
    void cache();  // asks for an advert; "received" follows
    void show();   // shows a received advert now, or one asked for as soon as it is received
    bool isReady() const { return received_ && !showing_; }
    bool showing() const { return showing_; }
    void dismiss();  // closes a shown advert ("dismissed" follows at once)

    // The smart banner at the top centre.
    void setBannerUnitId(std::string id);
    void showBanner();    // asks for a banner; "banner received" follows, and it is drawn
    void removeBanner();  // takes away a shown banner and forgets one asked for
    bool bannerShowing() const { return bannerShown_; }

    ListenerId on(AdReport report, std::function<void()> listener);
    void off(AdReport report, ListenerId id);

    // Removes everything drawn and drops every listener; later calls do nothing. Twice is fine.
    void dispose();
    bool disposed() const { return disposed_; }

    // One frame of the stand-in (run by the App's frames; tests without an App call it).
    void advanceFrame();

    const std::string& unitId(int which) const { return which == 0 ? unitIds_[0] : unitIds_[1]; }
    const std::string& bannerUnitId() const { return bannerUnitId_; }

    // The behaviour of clients created from now on (tests script it).
    static void setScript(AdScript script);
    static AdScript script();
    // Pictures for the card and the banner. By default the app's media/ad_card.png and
    // media/ad_banner.png are used when they exist, drawn shapes otherwise.
    static void setArtwork(std::string cardPicture, std::string bannerPicture);
    // The back key closes a shown card: the App's key handler asks here first. Returns
    // whether a card was closed (the key is then used up).
    static bool handleBackKey();
    // Where the newest drawn banner of any client lies on the native layer; none while no banner
    // is drawn.
    static std::optional<Rect> bannerArea();

private:
    AdClient();
    void attach();
    void report(AdReport report);
    void drawCard();
    void drawBanner();
    std::shared_ptr<Sprite> closeButton(float side);
    void clearCard();
    void clearBanner();

    struct Listener {
        AdReport report;
        ListenerId id;
        std::function<void()> fn;
    };

    AdScript script_;
    std::string unitIds_[2];
    std::string bannerUnitId_;
    bool disposed_ = false;
    bool cacheAsked_ = false;
    bool received_ = false;
    bool showWanted_ = false;
    bool showing_ = false;
    int framesToReceive_ = -1;
    int framesShown_ = 0;
    bool bannerAsked_ = false;
    bool bannerShown_ = false;
    int framesToBanner_ = -1;
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
    std::weak_ptr<Stage> layer_;
    std::shared_ptr<Sprite> holder_;  // on the native layer: receives the frames
    std::shared_ptr<Sprite> card_;
    std::shared_ptr<Sprite> banner_;
};

}  // namespace plat
