/*
 * Reads and writes whole files as raw bytes; reading a file that cannot be opened gives an empty
 * string.
 */
#include "support/FileBytes.h"

#include <fstream>
#include <iterator>

namespace testsupport {

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace testsupport
