/*
 * Moves the saved progress between GameVars, the in-memory record progressObject and the encrypted
 * store. One field table drives both ways: save() reads GameVars through it and commits the whole
 * set, while loads() fills progressObject only, from which ProgressCopy later copies into
 * GameVars. The typed getters between them turn record entries into numbers or texts. A failed
 * read can put saving on hold, a state that save(), loads() and setStore() share.
 */
#include "utils/Settings.h"

#include "platform/app/Statics.h"
#include "platform/app/Trace.h"
#include "platform/store/EncryptedFileStore.h"
#include "utils/BuildSettings.h"
#include "utils/GameVars.h"
#include "utils/LocalStorage.h"
#include "utils/SaveFolder.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <system_error>

namespace {

// What loads gives a property whose key is missing from the store.
enum class Missing { Unchanged, None, Zero };

// One saved property. The value is fetched through a function, so each save sees GameVars as it is
// then and not as it was when the table was built.
struct Field {
    std::string name;
    bool number;  // read back as a number, else as the text itself
    Missing missing;
    std::function<ProgressValue()> current;  // the field's value in GameVars
};

ProgressValue num(double v) { return v; }
// Flags are kept as the texts "true" and "false" in the store.
ProgressValue flagText(bool v) { return std::string(v ? "true" : "false"); }
// The page mark is kept as its digit, a text ("0", "1", "2"), and read back as that text.
ProgressValue markText(int v) { return std::to_string(v); }

void addFamily(std::vector<Field>& out, const std::string& prefix, int count, bool number, Missing missing,
               const std::function<ProgressValue(int)>& value) {
    // Members count from 1, like the arrays in GameVars: "forBag" with 3 gives forBag1 to forBag3.
    // Both value and i are captured by copy, because the static table outlives this call.
    for (int i = 1; i <= count; ++i) {
        out.push_back({prefix + std::to_string(i), number, missing, [value, i] { return value(i); }});
    }
}

// The saved fields, in the order the entries are written.
const std::vector<Field>& fields() {
    // Built on first use and constant afterwards; readOrder() keeps pointers to its elements, so
    // the vector must not change once built.
    static const std::vector<Field> table = [] {
        using G = GameVars;
        std::vector<Field> t;
        t.push_back({"levelOver", false, Missing::Unchanged, [] { return flagText(G::levelOver); }});
        t.push_back({"jewellevels", true, Missing::Unchanged, [] { return num(G::jewellevels); }});
        t.push_back({"jewelscore", true, Missing::Unchanged, [] { return num(G::jewelscore); }});
        t.push_back({"storelevel", true, Missing::Unchanged, [] { return num(G::storelevel); }});
        t.push_back({"storejewellevel", true, Missing::Unchanged, [] { return num(G::storejewellevel); }});
        t.push_back({"checkPlayed", true, Missing::Unchanged, [] { return num(G::checkPlayed); }});
        // The level to resume is saved here, not the level in play; ProgressCopy reads this key
        // back into GameVars::level. The pair jewellevels and jewellevel works the same way.
        t.push_back({"levels", true, Missing::Unchanged, [] { return num(G::levels); }});
        // Saved from score but read back by ProgressCopy into gamescore, from which score is then
        // set.
        t.push_back({"score", true, Missing::Unchanged, [] { return num(G::score); }});
        addFamily(t, "upItem", G::kUpItems, false, Missing::Unchanged, [](int i) { return flagText(G::upItem[i]); });
        addFamily(t, "upUpgrade", G::kUpUpgrades, false, Missing::None,
                  [](int i) { return flagText(G::upUpgrade[i]); });
        t.push_back({"newUpgrade", false, Missing::None, [] { return flagText(G::newUpgrade); }});
        t.push_back({"startnewUpgrade", false, Missing::None, [] { return markText(G::startnewUpgrade); }});
        t.push_back({"forMatSmall", true, Missing::Zero, [] { return num(G::forMatSmall); }});
        t.push_back({"forMatBig", true, Missing::Zero, [] { return num(G::forMatBig); }});
        t.push_back({"forFlower", true, Missing::Zero, [] { return num(G::forFlower); }});
        addFamily(t, "forBag", G::kBags, true, Missing::Zero, [](int i) { return num(G::forBag[i]); });
        addFamily(t, "jewelupItem", G::kJewelUpItems, false, Missing::None,
                  [](int i) { return flagText(G::jewelupItem[i]); });
        return t;
    }();
    return table;
}

// The order loads reads the keys in: the first eight differ from the write order.
const std::vector<const Field*>& readOrder() {
    static const std::vector<const Field*> order = [] {
        const char* head[] = {"levels",     "score",       "checkPlayed", "storejewellevel",
                              "storelevel", "jewellevels", "levelOver",   "jewelscore"};
        std::vector<const Field*> o;
        // Gives null for an unknown name, and loads() dereferences every entry, so each name in
        // head must exist in the table.
        auto byName = [](std::string_view n) -> const Field* {
            for (const auto& f : fields())
                if (f.name == n) return &f;
            return nullptr;
        };
        for (const char* n : head) o.push_back(byName(n));
        // The rest follows in table order from index 8. This holds only while the table's first
        // eight rows are the same eight fields as head; a row inserted among them would make one
        // field be read twice and another not at all.
        for (std::size_t i = 8; i < fields().size(); ++i) o.push_back(&fields()[i]);
        return o;
    }();
    return order;
}

// The empty alternative gives an empty text; the getters rule it out before they call this.
std::string storedText(const ProgressValue& v) {
    if (const double* d = std::get_if<double>(&v)) return Settings::numberText(*d);
    if (const std::string* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// sign? (digits (. digits?)? | . digits) ([eE] sign? digits)?
bool isDecimal(std::string_view s) {
    std::size_t i = 0;
    // Advances i past a run of digits and returns its length, so the callers can tell an empty run
    // from a real one.
    auto digits = [&] {
        std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t whole = digits();
    std::size_t fraction = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        fraction = digits();
    }
    // "5." and ".5" pass, a lone "." does not.
    if (whole == 0 && fraction == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    // The whole text must be used up: "12px" stops at index 2 of 4 and is refused. Words such as
    // "inf" and "nan", which from_chars would accept, fail earlier for want of digits.
    return i == s.size();
}

std::shared_ptr<plat::SecureStore>& storeSlot() {
    static std::shared_ptr<plat::SecureStore> slot;
    return slot;
}
[[maybe_unused]] const bool kEnrolled = plat::Statics::enrolValues(storeSlot(), Settings::progressObject);

// Set while the last read of the saved progress failed for a passing reason: the file may hold
// everything the player has, so nothing of this session is written over it until a read works.
bool& savesHeld() {
    static bool held = false;
    return held;
}
[[maybe_unused]] const bool kHeldEnrolled = plat::Statics::enrolValue(savesHeld());

// Puts one field's entry into progressObject. With the key missing, Unchanged keeps whatever the
// record held before, None stores an empty value so that present() is false and readers use their
// default, and Zero stores the number 0.
void fill(const Field& f, const std::map<std::string, std::string>& entries) {
    auto it = entries.find(Settings::keyOf(f.name));
    if (it == entries.end()) {
        if (f.missing == Missing::None) Settings::progressObject[f.name] = std::monostate{};
        if (f.missing == Missing::Zero) Settings::progressObject[f.name] = 0.0;
        return;
    }
    if (f.number)
        Settings::progressObject[f.name] = Settings::readNumber(it->second);
    else
        Settings::progressObject[f.name] = it->second;
}

}  // namespace

// The prefix exists only in the store, so "score" is kept as "Lissellescore"; progressObject uses
// the bare name.
std::string Settings::keyOf(std::string_view field) { return "Lisselle" + std::string(field); }

const std::vector<std::string>& Settings::fieldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& f : fields()) n.push_back(f.name);
        return n;
    }();
    return names;
}

std::string Settings::numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (value == 0) return "0";  // -0 too
    // Plain digits between a millionth and 1e21 (100000, not 1e+05); the shortest form outside.
    const double size = std::fabs(value);
    const bool plain = size >= 1e-6 && size < 1e21;
    // Ample for the plain form: below 1e21 there are at most 21 whole digits, and near a millionth
    // a sign, "0.", five zeros and up to 17 digits.
    char buf[64];
    auto [end, ec] = plain ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                           : std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "NaN";
    return std::string(buf, end);
}

double Settings::readNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // Blank text counts as 0, whereas other text that is no decimal gives not-a-number.
    // ProgressCopy treats them differently: a money field becomes 0 for the first and takes its
    // default for the second.
    if (text.empty()) return 0;
    if (!isDecimal(text)) return std::numeric_limits<double>::quiet_NaN();
    // from_chars does not accept a leading plus, so either sign is taken off here and a minus is
    // applied again at the end.
    bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: strtod gives the limit (infinity or 0) itself.
        value = std::strtod(std::string(text).c_str(), nullptr);
    } else if (ec != std::errc() || end != text.data() + text.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return negative ? -value : value;
}

// An entry may exist and still hold the empty value, which counts as absent; property() alone does
// not tell the two apart.
bool Settings::present(std::string_view name) {
    const ProgressValue* v = property(name);
    return v && !std::holds_alternative<std::monostate>(*v);
}

// Callers must expect two kinds of failure: no value when the entry is missing or empty, and
// not-a-number when its text is no decimal.
std::optional<double> Settings::numberOf(std::string_view name) {
    const ProgressValue* v = property(name);
    if (!v) return std::nullopt;
    if (const double* d = std::get_if<double>(v)) return *d;
    if (const std::string* s = std::get_if<std::string>(v)) return readNumber(*s);
    return std::nullopt;
}

// A number comes back in its stored form, so 2.0 gives "2".
std::optional<std::string> Settings::textOf(std::string_view name) {
    const ProgressValue* v = property(name);
    if (!v || std::holds_alternative<std::monostate>(*v)) return std::nullopt;
    return storedText(*v);
}

// The pointer leads into progressObject itself: use it at once and do not keep it across a change
// to the record.
const ProgressValue* Settings::property(std::string_view name) {
    auto it = progressObject.find(std::string(name));
    return it == progressObject.end() ? nullptr : &it->second;
}

void Settings::setStore(std::shared_ptr<plat::SecureStore> store) {
    storeSlot() = std::move(store);
    // The hold concerned a read from the previous store, so it does not carry over to the new one.
    savesHeld() = false;
}

std::shared_ptr<plat::SecureStore> Settings::store() {
    if (!storeSlot()) {
        const std::string folder = SaveFolder::path();
        if (!folder.empty())
            storeSlot() = std::make_shared<plat::EncryptedFileStore>(folder, BuildSettings::appIdentity());
    }
    return storeSlot();
}

// Refreshes progressObject from GameVars before anything can fail, so later scenes copy current
// values even in a session that cannot write. False means that nothing new was committed.
bool Settings::save() {
    std::map<std::string, std::string> entries;
    for (const auto& f : fields()) {
        ProgressValue v = f.current();
        entries[keyOf(f.name)] = storedText(v);
        progressObject[f.name] = std::move(v);
    }
    // Checked before the store is touched, so a held session never reaches commit().
    if (savesHeld()) {
        plat::trace("Settings: progress not saved: the saved progress could not be read in this session");
        return false;
    }
    auto s = store();
    if (!s) {
        plat::trace("Settings: progress not saved: there is no user data folder");
        return false;
    }
    // The store gets every field in one commit rather than one write per key.
    if (!s->commit(entries)) {
        plat::trace("Settings: save failed, the store keeps its previous set");
        return false;
    }
    return true;
}

void Settings::loads() {
    auto s = store();
    // One read of the whole store; the keys are then taken in their reading order.
    const plat::StoreSnapshot snap = s ? s->readEntries() : plat::StoreSnapshot{};
    switch (snap.status) {
    case plat::StoreStatus::Unavailable:
        plat::trace("Settings: the saved progress could not be read (" + snap.error +
                    "); it is left as it is, and this session plays from the defaults and is not saved");
        // From here save() refuses to write until a later read works or setStore() hands in
        // another store.
        savesHeld() = true;
        break;
    case plat::StoreStatus::Error:
        plat::trace("Settings: the saved progress is unreadable; it is moved aside and rewritten");
        // No entries are taken in this case; save() refills progressObject from GameVars as it
        // stands now.
        save();
        break;
    default:
        // A read that works ends any hold: the session goes on from what is stored.
        savesHeld() = false;
        for (const Field* f : readOrder()) fill(*f, snap.entries);
        break;
    }
    // Runs whatever the read gave, so the score table is opened even when the progress could not
    // be loaded.
    LocalStorage::openScoreBoard();
}
