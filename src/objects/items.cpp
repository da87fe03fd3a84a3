/*
 * Builds a floor prop from a key by searching two tables, one of playing clips and one of still
 * pictures. The order-target fields are left at their defaults for the floor code to fill in; only
 * node reads one of them here, with a bounds check.
 */
#include "objects/items.h"

#include <set>

#include "objects/PropPicture.h"
#include "objects/TableLookup.h"
#include "platform/app/Trace.h"

namespace {

// The two door clips play once and hold no loop; the other three repeat until the prop goes.
const items::Clip kClips[] = {
    {"doorOpen", "door_", 8, 4, 10, true},
    {"cash", "cash_", 2, 4, 10, false},
    {"arrows", "arrow_", 10, 4, 15, false},
    {"newupImage", "newup_", 4, 4, 15, false},
    {"jeweldoorOpen", "jeweldooropen_", 4, 4, 10, true},
};

// Keys and picture names often differ, so look up by key: "sofa" shows "chair". The closed doors
// use frame 1 of the matching door clips, so a switch from still to clip starts on the same
// picture.
const items::Still kStills[] = {
    {"doorClosed", "door_0001"},
    {"sofa", "chair"},
    {"sofanew", "chair1"},
    {"wallPaper", "wallpaper"},
    {"kota4", "bag_0004"},
    {"room1", "tryroom_0001"},
    {"room2", "tryroom_0002"},
    {"room11", "curtain1_0001"},
    {"room21", "curtain2_0002"},
    {"pot", "flowerstand"},
    {"pot1", "flower1"},
    {"hangers1", "hanger_01"},
    {"hangers2", "hanger_02"},
    {"hangers11", "hanger1"},
    {"hangers21", "hanger2"},
    {"smallmat", "mat_small"},
    {"smallmat1", "mat_small1"},
    {"bigmat", "mat_big"},
    {"bigmat1", "mat_big1"},
    {"table", "table"},
    {"receptiontable", "receptiontable"},
    {"blinds", "blinds"},
    {"ac", "ac"},
    {"light", "light"},
    {"hud", "hud_01"},
    {"dress1", "dress_up_01"},
    {"dress2", "dress_up_02"},
    {"dress3", "dress_up_03"},
    {"dress4", "dress_up_04"},
    {"dress5", "dress_up_05"},
    {"dress6", "dress_up_06"},
    {"popup", "icon_box"},
    {"choice1", "choice_0001"},
    {"choice2", "choice_0002"},
    {"choice3", "choice_0003"},
    {"choice4", "choice_0004"},
    {"choice5", "choice_0005"},
    {"choice6", "choice_0006"},
    {"choice7", "choice_0007"},
    {"choice8", "choice_0008"},
    {"choice9", "choice_0009"},
    {"choice10", "choice_0010"},
    {"choice11", "choice_0011"},
    {"choice71", "choice_00071"},
    {"choice91", "choice_00091"},
    {"choice101", "choice_00101"},
    {"choice111", "choice_00111"},
    {"pack1", "pack_0001"},
    {"pack2", "pack_0002"},
    {"pack3", "pack_0003"},
    {"pack11", "pack1_0001"},
    {"pack21", "pack1_0002"},
    {"pack31", "pack1_0003"},
    {"bookTable", "stand"},
    {"books1", "magzine_0001"},
    {"books2", "magzine_0002"},
    {"time_0001", "time_0001"},
    {"time_0002", "time_0002"},
    {"time_0003", "time_0003"},
    {"time_0004", "time_0004"},
    {"time_0005", "time_0005"},
    {"time_0006", "time_0006"},
    {"time_0007", "time_0007"},
    {"jeweldoorCloseStill", "jeweldooropen_0001"},
    {"popupJewel", "jewelicon_box"},
    {"jewelpopupCash", "jewelchoice_0046"},
};

}  // namespace

std::span<const items::Still> items::stills() { return kStills; }
std::span<const items::Clip> items::clips() { return kClips; }

const items::Still* items::findStill(const std::string& key) { return findRow(stills(), &Still::key, key); }

const items::Clip* items::findClip(const std::string& key) { return findRow(clips(), &Clip::key, key); }

// Clips are searched first, so a key added to both tables would show the clip and never the still.
// clip_ stays empty for a still, which is how callers can tell the two apart.
items::items(const std::string& key) : key_(key) {
    if (const Clip* c = findClip(key)) {
        clip_ = PropPicture::addClip(*this, c->prefix, c->frames, c->digits, c->fps, c->once);
    } else if (const Still* s = findStill(key)) {
        PropPicture::addStill(*this, s->picture);
    } else {
        static std::set<std::string> traced;  // once per key: composed keys may repeat every frame
        // insert reports true only for a key not seen before; the set is shared by all props, so a
        // second prop with the same bad key stays silent.
        if (traced.insert(key).second) plat::trace("items: no prop for key \"" + key + "\"");
    }
}

// A missing entry cannot be reported as 0, because 0 is a real column, that of T1. With two
// entries, index 1 gives the row and index 2 gives nothing.
std::optional<int> items::node(std::size_t index) const {
    if (index < nodeArr.size()) return nodeArr[index];
    return std::nullopt;
}
