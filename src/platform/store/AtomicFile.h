// Whole-file reads with a size cap, crash-safe replacement of a file, and moving a bad file aside.
#pragma once
#include <cstddef>
#include <string>

namespace plat {

class AtomicFile {
public:
    // WrongKind: a pipe, folder, device... at the path (never opened in a way that could wait).
    // IoError: the open or a read failed (too many open files, no rights, a disk error): the
    // file may well be intact, so callers leave it where it is.
    enum class ReadStatus { Ok, Missing, TooLarge, WrongKind, IoError };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;
        std::string error;  // why it failed, for a trace line (never the content)
    };
    // A test seam: make the next replacement fail at one of its steps, as a full disk or a
    // crash there would. The file being replaced must then be left untouched.
    enum class Fault { None, Write, Sync, Rename };

    // Reads the whole file, refusing anything larger than `cap` bytes.
    static ReadResult read(const std::string& path, std::size_t cap);

    // Writes `bytes` to a fresh temporary file next to `path` (created with `mode`), syncs it,
    // renames it over `path` and syncs the folder. Either the old or the new file stays whole.
    static bool replace(const std::string& path, const std::string& bytes, unsigned mode, Fault fault = Fault::None,
                        std::string* error = nullptr);

    // Renames `path` to "<path>.bad-N" (N one above the highest in use). Of those files it keeps
    // the oldest (the first one set aside may hold the player's real progress) and the newest
    // few, kKeptAside in all; a companion "<path>.bad-N.key" goes with its file. Returns the
    // new name, or "" when nothing could be moved.
    static std::string moveAside(const std::string& path);

    // Removes temporary files left next to `path` by a replacement that never finished.
    static void removeStaleTemporaries(const std::string& path);

    // Creates the folder (and its parents) with owner-only rights when missing.
    static bool ensureFolder(const std::string& folder);

    static bool exists(const std::string& path);
    static std::string join(const std::string& folder, const std::string& name);

    static constexpr int kKeptAside = 5;
};

}  // namespace plat
