// The entry point of every test program: GoogleTest with the statics guard listening, and the
// game's trace lines kept in memory, printed only for a test that fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/StaticsGuard.h"
#include "support/TraceLines.h"

namespace {

class TracesOfFailures : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { show(false); }
    void OnTestEnd(const testing::TestInfo& test) override { show(test.result()->Failed()); }
    // Lines traced outside a test (a suite's set-up, say) are shown when that part failed.
    void OnTestSuiteEnd(const testing::TestSuite& suite) override { show(suite.ad_hoc_test_result().Failed()); }
    void OnTestProgramEnd(const testing::UnitTest& run) override { show(run.ad_hoc_test_result().Failed()); }

private:
    static void show(bool failed) {
        const std::string lines = testsupport::TraceLines::take();
        if (!failed || lines.empty()) return;
        std::fflush(stdout);  // after the failure's own messages
        std::fprintf(stderr, "Trace lines:\n%s", lines.c_str());
        std::fflush(stderr);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testsupport::TraceLines::keep();
    // Ends are heard in reverse order: the statics are put back, and what that traced is shown
    // with the test, before the test's result line.
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new TracesOfFailures);
    listeners.Append(new testsupport::StaticsGuard);
    return RUN_ALL_TESTS();
}
