// Saved statics: every enrolled value comes back, nested saves unwind in order, and what a
// value held is released only once the saved copy is back in place.
#include "platform/app/Statics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace plat;

namespace {

int number = 1;
std::string text = "start";

struct Watcher;
std::vector<std::shared_ptr<Watcher>> watched;
std::size_t sizeSeenOnRelease = 0;
struct Watcher {
    ~Watcher() { sizeSeenOnRelease = watched.size(); }
};

[[maybe_unused]] const bool kEnrolled = Statics::enrolValues(number, text, watched);

TEST(StaticsTest, NestedSavesPutBackWhatEachOneFound) {
    const auto outer = Statics::saveAll();
    number = 2;
    text = "outer";
    const auto inner = Statics::saveAll();
    number = 3;
    text = "inner";
    inner();
    EXPECT_EQ(number, 2);
    EXPECT_EQ(text, "outer");
    outer();
    EXPECT_EQ(number, 1);
    EXPECT_EQ(text, "start");
}

TEST(StaticsTest, ReleasedObjectsSeeTheRestoredValue) {
    watched = {std::make_shared<Watcher>()};
    const auto restore = Statics::saveAll();
    watched.push_back(std::make_shared<Watcher>());
    watched.push_back(std::make_shared<Watcher>());
    sizeSeenOnRelease = 99;
    restore();
    EXPECT_EQ(watched.size(), 1u);
    EXPECT_EQ(sizeSeenOnRelease, 1u);
    watched.clear();
}

}  // namespace
