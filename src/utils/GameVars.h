// The one record of shared game state passed between scenes, with the fixed price tables.
#pragma once
#include <array>
#include <optional>
#include <string_view>

class Game;

class GameVars {
public:
    // Family sizes: numbered fields run from 1 to these counts.
    static constexpr int kUpItems = 7;
    static constexpr int kUpUpgrades = 14;
    static constexpr int kJewelUpItems = 28;
    static constexpr int kBags = 3;
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 25;

    // Levels and progress. Every level counter is signed in memory.
    static inline int level = 1;            // dress level in play
    static inline int levels = 1;           // dress level the next dress play starts (saved)
    static inline int storelevel = 1;       // highest unlocked dress level (saved)
    static inline int jewellevel = 1;       // jewellery level in play
    static inline int jewellevels = 1;      // jewellery level the next jewellery play starts (saved)
    static inline int storejewellevel = 1;  // highest unlocked jewellery level (saved)
    static inline int checkPlayed = 1;      // first-run marker: 1, then 2 (saved)

    // Money and the last level.
    static inline double score = 0;        // dress money kept between levels (saved)
    static inline double jewelscore = 0;   // jewellery money kept between levels (saved)
    static inline double gamescore = 0;    // saved dress money as the last copy read it
    static inline double cash = 0;         // money while a level is played
    static inline int timer = 0;           // seconds left on the level clock
    static inline double scores = 0;       // money earned in the last level played
    static inline double targetscore = 0;  // money target of the last level played

    // Purchases, choices and marks (all saved). Arrays are indexed from 1, so upItem[3] is
    // "upItem3"; slot 0 is unused. A flag is true when bought (the store keeps "true" / "false").
    static inline std::array<bool, kUpItems + 1> upItem{};
    static inline std::array<bool, kUpUpgrades + 1> upUpgrade{};
    static inline std::array<bool, kJewelUpItems + 1> jewelupItem{};
    static inline bool newUpgrade = false;  // the dress shop's second page was shown last
    static inline int startnewUpgrade = 0;  // dress shop page mark: 0, 1 or 2 (2: second page)
    static inline bool levelOver = false;
    // Decoration choices: 0 no look chosen, 1 basic look in use, 2 upgraded look in use.
    static inline double forMatSmall = 0;
    static inline double forMatBig = 0;
    static inline double forFlower = 0;
    static inline std::array<double, kBags + 1> forBag = {0, 1, 0, 0};  // forBag[1..3]

    // The root of the display tree, target of the back key (non-owning).
    static inline Game* gameRef = nullptr;

    // Price tables, indexed from 1: price[n] is "price" n, and so on. Slot 0 is unused.
    static constexpr std::array<double, kUpItems + 1> price = {0, 400, 500, 1000, 2000, 2500, 1000, 1500};
    static constexpr std::array<double, kUpUpgrades + 1> upprice = {0,    500,  800,  1000, 2500, 1600, 1500, 1700,
                                                                    1900, 2000, 2200, 2400, 2600, 2800, 3000};
    static constexpr std::array<double, kJewelUpItems + 1> pricejewel = {
        0,    500,  500,  500,  800,  800,  800,  800,  1000, 1200, 1400, 500,  700,  900, 1100,
        1000, 1200, 1400, 1500, 1800, 2000, 2500, 2800, 3000, 500,  800,  1000, 1500, 2000};

    // Resets the run's progress to a fresh game; leaves jewellevels, scores, the marks, the
    // decoration choices, gameRef and the prices as they are.
    static void init();
    // Puts every field back to its value at launch (for tests: init is not a full reset).
    static void resetToLaunch();

    // The purchase flag families and the decoration choices.
    enum class Purchase { UpItem, UpUpgrade, JewelUpItem };
    enum class Decoration { MatSmall, MatBig, Flower, Bag1, Bag2, Bag3 };

    // A purchase flag: flag(Purchase::UpItem, 3) is upItem3. A number outside the family gives,
    // with a trace line, a spare flag that reads false and keeps nothing written to it: never an
    // index past the table.
    static bool& flag(Purchase family, int n);
    // "price" / "upprice" / "pricejewel" n; empty when there is no such price.
    static std::optional<double> priceOf(std::string_view family, int n);
    // A decoration choice's field: choice(Decoration::Bag2) is forBag2.
    static double& choice(Decoration decoration);
};
