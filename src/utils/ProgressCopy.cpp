#include "utils/ProgressCopy.h"

#include "utils/GameVars.h"
#include "utils/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

namespace {

using G = GameVars;

enum class Kind { Level, Marker, Money, Flag, Choice, PageMark };

// Where a field lives in GameVars; n is the member of a numbered family (0 for a single field).
using Slot = std::variant<int* (*)(int), double* (*)(int), bool* (*)(int)>;

// What one reader does with one field: leaves it, takes the stored value or a default, or takes
// the stored value and leaves the field as it was when the record holds none.
enum class How { Skip, OrDefault, OrUnchanged };
struct Take {
    How how = How::Skip;
    double fallback = 0;  // a flag's default is 0 / 1, the page mark's its number
};
constexpr Take D(double fallback) { return {How::OrDefault, fallback}; }
constexpr Take kKeep{How::OrUnchanged, 0};
constexpr Take kSkip{How::Skip, 0};

struct Field {
    const char* key;  // the property; a family's prefix when count > 0
    int count;        // 0 for a single field, else the family's members 1..count
    Kind kind;
    Slot slot;
    // One column per reader, in the order of ProgressCopy::Reader:
    // top menu, dress menu, dress play, jewellery menu, jewellery play.
    std::array<Take, ProgressCopy::kReaders> take;
};

template <auto& F>
int* whole(int) {
    return &F;
}
template <auto& F>
double* number(int) {
    return &F;
}
template <auto& F>
bool* mark(int) {
    return &F;
}
template <auto& A>
bool* member(int n) {
    return &A[static_cast<std::size_t>(n)];
}
double* bag(int n) { return &G::forBag[static_cast<std::size_t>(n)]; }
double* bag1(int) { return bag(1); }
double* bag2(int) { return bag(2); }
double* bag3(int) { return bag(3); }

constexpr std::array<Take, ProgressCopy::kReaders> every(Take t) { return {t, t, t, t, t}; }

// Stored key, kind, field, and each reader's take. Level fields clamp a stored 0 up to their
// default 1, so the readers that count 0 as absent and those that do not agree.
const Field kFields[] = {
    {"levels", 0, Kind::Level, whole<G::level>, every(D(1))},
    {"jewellevels", 0, Kind::Level, whole<G::jewellevel>, every(D(1))},
    {"storelevel", 0, Kind::Level, whole<G::storelevel>, every(D(1))},
    {"storejewellevel", 0, Kind::Level, whole<G::storejewellevel>, every(D(1))},
    {"checkPlayed", 0, Kind::Marker, whole<G::checkPlayed>, every(D(1))},
    {"score", 0, Kind::Money, number<G::gamescore>, {kSkip, D(0), D(0), D(0), D(0)}},
    {"jewelscore", 0, Kind::Money, number<G::jewelscore>, {D(0), kSkip, D(0), D(0), D(0)}},
    {"levelOver", 0, Kind::Flag, mark<G::levelOver>, {D(0), kKeep, kSkip, kKeep, kKeep}},
    {"upItem", G::kUpItems, Kind::Flag, member<G::upItem>, every(D(0))},
    {"upUpgrade", G::kUpUpgrades, Kind::Flag, member<G::upUpgrade>, every(D(0))},
    {"newUpgrade", 0, Kind::Flag, mark<G::newUpgrade>, {D(0), D(0), D(0), kSkip, kSkip}},
    {"startnewUpgrade", 0, Kind::PageMark, whole<G::startnewUpgrade>, every(D(0))},
    {"forMatSmall", 0, Kind::Choice, number<G::forMatSmall>, every(D(0))},
    {"forMatBig", 0, Kind::Choice, number<G::forMatBig>, every(D(0))},
    {"forFlower", 0, Kind::Choice, number<G::forFlower>, every(D(0))},
    {"forBag1", 0, Kind::Choice, bag1, every(D(1))},
    {"forBag2", 0, Kind::Choice, bag2, every(D(0))},
    {"forBag3", 0, Kind::Choice, bag3, every(D(0))},
    {"jewelupItem", G::kJewelUpItems, Kind::Flag, member<G::jewelupItem>, every(D(0))},
};

// Where the money of a level comes from after the copy.
enum class Cash { Untouched, DressMoney, JewelMoney };

// What a reader does around the field table.
struct Rule {
    bool resetFirst;     // the run's progress is reset before the copy
    Cash cash;           // DressMoney: cash and score take gamescore; JewelMoney: cash takes
                         // jewelscore and score takes gamescore
    bool firstRun;       // checkPlayed 1: storelevel takes level, checkPlayed becomes 2
    bool markLevelOver;  // levelOver becomes true after the copy
    // Every save writes both shops' levels to resume: a reader that loads the other shop's level
    // keeps it for that save, so no shop's save changes the other's fields.
    bool keepDressResume;  // levels takes level
    bool keepJewelResume;  // jewellevels takes jewellevel
};

constexpr Rule kRules[ProgressCopy::kReaders] = {
    /* top menu */ {true, Cash::Untouched, false, true, false, false},
    /* dress menu */ {false, Cash::DressMoney, true, false, false, true},
    /* dress play */ {false, Cash::DressMoney, false, false, false, true},
    /* jewellery menu */ {false, Cash::JewelMoney, false, false, true, true},
    /* jewellery play */ {false, Cash::JewelMoney, false, false, true, true},
};

template <class T>
T* at(const Slot& s, int n) {
    return std::get<T* (*)(int)>(s)(n);
}

void copyOne(const Field& f, int n, Take t) {
    const std::string key = n ? f.key + std::to_string(n) : std::string(f.key);
    if (t.how == How::OrUnchanged && !Settings::present(key)) return;
    switch (f.kind) {
    case Kind::Level:
        *at<int>(f.slot, n) = ProgressCopy::level(Settings::numberOf(key), static_cast<int>(t.fallback));
        break;
    case Kind::Marker:
        *at<int>(f.slot, n) = ProgressCopy::marker(Settings::numberOf(key), static_cast<int>(t.fallback));
        break;
    case Kind::Money: *at<double>(f.slot, n) = ProgressCopy::money(Settings::numberOf(key), t.fallback); break;
    case Kind::Flag: *at<bool>(f.slot, n) = ProgressCopy::flag(Settings::textOf(key), t.fallback != 0); break;
    case Kind::Choice: *at<double>(f.slot, n) = ProgressCopy::choice(Settings::numberOf(key), t.fallback); break;
    case Kind::PageMark:
        *at<int>(f.slot, n) = ProgressCopy::pageMark(Settings::textOf(key), static_cast<int>(t.fallback));
        break;
    }
}

int wholeIn(std::optional<double> v, int fallback, int lo, int hi) {
    if (!v || !std::isfinite(*v)) return fallback;
    return static_cast<int>(std::clamp(std::trunc(*v), static_cast<double>(lo), static_cast<double>(hi)));
}

}  // namespace

int ProgressCopy::level(std::optional<double> stored, int fallback) {
    return wholeIn(stored, fallback, G::kFirstLevel, G::kLastLevel);
}

int ProgressCopy::marker(std::optional<double> stored, int fallback) { return wholeIn(stored, fallback, 1, 2); }

double ProgressCopy::money(std::optional<double> stored, double fallback) {
    if (!stored || !std::isfinite(*stored)) return fallback;
    return std::clamp(*stored, 0.0, kMaxMoney);
}

bool ProgressCopy::flag(std::optional<std::string> stored, bool fallback) {
    return stored ? *stored == "true" : fallback;
}

double ProgressCopy::choice(std::optional<double> stored, double fallback) {
    if (!stored || !std::isfinite(*stored)) return fallback;
    return (*stored == 0 || *stored == 1 || *stored == 2) ? *stored : 0;
}

int ProgressCopy::pageMark(std::optional<std::string> stored, int fallback) {
    if (!stored) return fallback;
    if (*stored == "1") return 1;
    if (*stored == "2") return 2;
    return 0;
}

void ProgressCopy::copy(Reader reader) {
    const auto r = static_cast<std::size_t>(reader);
    const Rule& rule = kRules[r];
    if (rule.resetFirst) G::init();
    for (const Field& f : kFields) {
        const Take t = f.take[r];
        if (t.how == How::Skip) continue;
        if (f.count == 0) copyOne(f, 0, t);
        for (int n = 1; n <= f.count; ++n) copyOne(f, n, t);
    }
    if (rule.cash == Cash::DressMoney) G::cash = G::score = G::gamescore;
    if (rule.cash == Cash::JewelMoney) {
        G::cash = G::jewelscore;
        G::score = G::gamescore;
    }
    if (rule.firstRun && G::checkPlayed == 1) {
        G::storelevel = G::level;
        G::checkPlayed = 2;
    }
    if (rule.markLevelOver) G::levelOver = true;
    if (rule.keepDressResume) G::levels = G::level;
    if (rule.keepJewelResume) G::jewellevels = G::jewellevel;
}
