// The copies of the saved progress into the shared state: one conversion per field, one rule per reader.
#pragma once
#include <optional>
#include <string>

class ProgressCopy {
public:
    // The five places that copy Settings::progressObject into GameVars.
    enum class Reader { TopMenu, DressMenu, DressPlay, JewelMenu, JewelPlay };
    static constexpr int kReaders = 5;

    // Copies the record into the shared state by the reader's rule: which fields it takes, what a
    // missing value gives, and what follows the copy (money into cash, the dress menu's first-run
    // rule, the marks and the levels to resume).
    static void copy(Reader reader);

    // The conversions, one per kind of field. Each takes the stored value (empty when the record
    // holds none) and the reader's default, which an empty or unusable value gives.
    static constexpr double kMaxMoney = 1'000'000'000;
    // A level: fraction cut, clamped into 1..25; not-a-number and infinities give the default.
    static int level(std::optional<double> stored, int fallback);
    // The first-run marker checkPlayed: fraction cut, clamped into 1..2.
    static int marker(std::optional<double> stored, int fallback);
    // Money: clamped into 0..kMaxMoney; not-a-number and infinities give the default.
    static double money(std::optional<double> stored, double fallback);
    // A purchase flag or mark: only the text "true" is true.
    static bool flag(std::optional<std::string> stored, bool fallback);
    // A decoration choice: 0, 1 or 2; any other number gives 0, not-a-number the default.
    static double choice(std::optional<double> stored, double fallback);
    // The dress shop's page mark: the texts "0", "1" and "2" give 0, 1 and 2, any other text 0.
    static int pageMark(std::optional<std::string> stored, int fallback);
};
