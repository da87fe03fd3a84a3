/*
 * Makes an empty folder named after the process, a serial number and the running test.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <cctype>

namespace testsupport {

TempDir::TempDir() {
    static std::atomic<int> serial{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "lisselle-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    if (info) name += std::string("-") + info->name();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    // Process ids get reused, so an earlier run may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
