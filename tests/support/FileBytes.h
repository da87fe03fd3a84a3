// Whole files as byte strings, for tests that inspect or damage what was written.
#pragma once
#include <string>

namespace testsupport {

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);

}  // namespace testsupport
