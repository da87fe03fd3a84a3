// The game's trace lines kept in memory while tests run, so that a passing test prints none: the
// entry point shows a test's lines only when it fails. A test that checks a trace line makes a
// TraceLines first and reads what was traced since.
#pragma once
#include <cstddef>
#include <string>

namespace testsupport {

class TraceLines {
public:
    TraceLines();
    // The lines traced since this was made, each ending with a newline.
    std::string text() const;

    // From now on trace lines are kept here instead of going to stderr (the entry point's call).
    static void keep();
    // Every line kept and not yet taken; they are taken.
    static std::string take();
    // Lines traced elsewhere, as by a child process, kept as if traced here.
    static void add(const std::string& lines);
    // Each line kept from now on is written to this file too (a bounded child's, for its parent).
    static void copyTo(int file);

private:
    std::size_t from_;
};

}  // namespace testsupport
