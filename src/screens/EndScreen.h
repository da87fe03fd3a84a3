// The common frame of both shops' level-up, game-over, game-won and help screens: decor, lines, buttons, adverts.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/Command.h"
#include "platform/display/Sprite.h"

namespace plat {
class AdClient;
class Button;
class DisplayObjectContainer;
class Probe;
class TextField;
}  // namespace plat

class EndScreen : public plat::Sprite {
public:
    // What one shop's screens look like: the decor under the panel, the panel picture, the
    // colour of the texts, where the title sits, where the column of buttons ends (design y of
    // the last button's foot, inside the panel's frame) and the buttons' scale.
    struct Look {
        void (*decor)(plat::DisplayObjectContainer&);
        const char* panel;
        std::uint32_t ink;
        double titleY;
        double buttonsFoot;
        float buttonScale;
    };

    // One button of a page: its pictures and the command it leaves with.
    struct Way {
        std::string up, down;
        Command command;
    };
    // One whole screen: the panel's scale, the title picture, the lines (label and value, top to
    // bottom) and the buttons, in a column at the panel's foot; the lines stand in the middle of
    // the room between the title and the buttons.
    struct Page {
        float panelScaleX = 1, panelScaleY = 1;
        std::string title;
        std::vector<std::pair<std::string, std::string>> lines;
        std::vector<Way> ways;
    };

    // Where the house-advert clip goes once the network answers: x by screen class, y and scale.
    struct PromoPlace {
        double xXhdpi, xXdpi, xOther, y, scale;
        double x(int dpi) const;
    };

    explicit EndScreen(const Look& look);
    ~EndScreen() override;

    // The text shown beside a label, by its label ("Level", "Cash", "Earned"); empty when none.
    std::string lineValue(const std::string& label) const;
    bool left() const { return leaving_; }
    // The advertising client, once a banner was asked for.
    const std::shared_ptr<plat::AdClient>& ads() const { return ads_; }
    // The reachability probe has answered.
    bool probeAnswered() const { return probeAnswered_; }

protected:
    // Builds the screen; runs once, when the screen is first added to the display tree.
    virtual void build() = 0;
    // Runs once when the screen leaves, before its command is raised.
    virtual void onLeave() {}

    // The decor, the panel, the title, the lines and the buttons of a page.
    void page(const Page& p);
    // The decor and the panel at sx x sy of its size.
    void decor(float panelScaleX, float panelScaleY);
    // A title picture centred on the panel's top; its height on the stage.
    float title(const std::string& picture);
    // A label with its value to its right, its top at design y.
    void line(double y, const std::string& label, const std::string& value);
    // A button centred on design x, at design y; a tap runs `action` once the screen is
    // not leaving.
    std::shared_ptr<plat::Button> addButton(const std::string& up, const std::string& down, double cx, double y,
                                            std::function<void()> action, float scale = 1);
    // Starts the reachability probe; its one answer goes to `onAnswer` unless the screen has
    // left meanwhile (a late answer is dropped).
    void probe(std::function<void(bool reachable)> onAnswer);
    // Probes; a reachable answer shows the clip at `place`, kept on the screen.
    void promoWhenReachable(const PromoPlace& place);
    // Asks for the smart banner at the top centre; the client is disposed when the screen leaves.
    void requestBanner();
    // Releases the children and raises `command`; only the first call does anything.
    void leave(Command command);

private:
    struct Line {
        std::string label;
        std::shared_ptr<plat::TextField> value;
    };
    const Look* look_;
    bool built_ = false;
    bool leaving_ = false;
    bool probeAnswered_ = false;
    std::vector<Line> lines_;
    std::unique_ptr<plat::Probe> probe_;
    std::shared_ptr<plat::AdClient> ads_;
    std::shared_ptr<bool> alive_;
};
