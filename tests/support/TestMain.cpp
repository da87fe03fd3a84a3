// The entry point of every test program: GoogleTest with the statics guard listening.
#include <gtest/gtest.h>

#include "support/StaticsGuard.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new testsupport::StaticsGuard);
    return RUN_ALL_TESTS();
}
