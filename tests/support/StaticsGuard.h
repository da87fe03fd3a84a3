// Puts the program's long-lived state back after every test and every suite, so each test starts
// from what the program held at start-up, whatever ran before it and in whatever order.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/Statics.h"

namespace testsupport {

class StaticsGuard : public testing::EmptyTestEventListener {
public:
    void OnTestSuiteStart(const testing::TestSuite&) override { push(); }
    void OnTestSuiteEnd(const testing::TestSuite&) override { pop(); }
    void OnTestStart(const testing::TestInfo&) override { push(); }
    void OnTestEnd(const testing::TestInfo&) override { pop(); }

private:
    void push() { saved_.push_back(plat::Statics::saveAll()); }
    void pop();

    std::vector<plat::Statics::Restore> saved_;
};

}  // namespace testsupport
