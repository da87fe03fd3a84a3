/*
 * Reads files whole under a size cap, replaces them through a temporary file and a rename, and
 * renames bad ones to numbered copies. The functions share no state beyond the file names: the
 * markers below tie what one call leaves in a folder to what a later call looks for there.
 * Failures come back as a status, a bool or an empty string, with text taken from errno where
 * there is room for it. Nothing here takes a lock, so callers that need reads and writes kept
 * apart must hold their own.
 */
#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace plat {
namespace fs = std::filesystem;

namespace {

constexpr const char* kTempMarker = ".tmp-";
constexpr const char* kAsideMarker = ".bad-";
// Must match the suffix EncryptedFileStore adds when it stores a key beside a set-aside file, or
// pruning would leave those keys behind.
constexpr const char* kCompanionKey = ".key";

// Reads errno when called, so call it before any close or unlink that could overwrite the value.
std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// write may take only part of the data: if 60 of 100 bytes go out, the loop advances by 60 and
// offers the other 40. A signal before anything was written just repeats the call.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is an entry in the folder, so syncing the file alone does not make its new name
// durable.
bool syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A bare name such as "a.json" has no parent part and gives ".", since an empty path could not be
// opened.
std::string folderOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Numbers N of the files named "<base>.bad-N" in the folder (up to 18 digits: any copy this
// code makes, and more).
std::vector<long long> asideNumbers(const std::string& path) {
    std::vector<long long> numbers;
    const std::string prefix = fs::path(path).filename().string() + kAsideMarker;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folderOf(path), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        // Names such as "<base>.bad-3.key" fall out here, so a companion key never counts as a
        // copy. The 18-digit bound also keeps stoll, and the later + 1, within long long.
        if (digits.empty() || digits.size() > 18 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        numbers.push_back(std::stoll(digits));
    }
    // moveAside relies on this order: front is the oldest copy, back the highest number.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace

AtomicFile::ReadResult AtomicFile::read(const std::string& path, std::size_t cap) {
    ReadResult result;
    auto refuse = [&result](ReadStatus status, std::string why) {
        result.status = status;
        result.error = std::move(why);
        return result;
    };
    // The kind is checked before opening, and the open never waits (a pipe with no writer would
    // block it): another file could take the path in between, so it is checked again after.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return refuse(errno == ENOENT ? ReadStatus::Missing : ReadStatus::IoError, errnoText("stat"));
    if (!S_ISREG(st.st_mode)) return refuse(ReadStatus::WrongKind, "not a regular file");
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return refuse(errno == ENOENT ? ReadStatus::Missing : ReadStatus::IoError, errnoText("open"));
    if (::fstat(fd, &st) != 0) {
        // The error text is built before close, which could change errno.
        ReadResult failed = refuse(ReadStatus::IoError, errnoText("fstat"));
        ::close(fd);
        return failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(ReadStatus::WrongKind, "not a regular file");
    }
    if (static_cast<unsigned long long>(st.st_size) > cap) {
        ::close(fd);
        result.status = ReadStatus::TooLarge;
        result.error = "larger than " + std::to_string(cap) + " bytes";
        return result;
    }
    // Read one byte beyond the cap so a file that grows meanwhile is still refused.
    std::string bytes(cap + 1, '\0');
    std::size_t got = 0;
    // With a cap of 64 the buffer holds 65 bytes: a 64-byte file ends on a read of 0 with got at
    // 64, while one that grew fills the buffer, got reaches 65 and it is refused below.
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = ReadStatus::IoError;
            result.error = errnoText("read");
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > cap) {
        result.status = ReadStatus::TooLarge;
        result.error = "larger than " + std::to_string(cap) + " bytes";
        return result;
    }
    bytes.resize(got);
    result.status = ReadStatus::Ok;
    result.bytes = std::move(bytes);
    return result;
}

// The return value decides success, not the error text: a failed folder sync still returns true
// but fills in `error`.
bool AtomicFile::replace(const std::string& path, const std::string& bytes, unsigned mode, Fault fault,
                         std::string* error) {
    // Kept in the same folder so that the rename stays on one file system, where it is atomic.
    // mkstemp overwrites the six X's with the name it picked, so `temp` is the real path from then
    // on.
    std::string temp = path + kTempMarker + "XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        setError(error, errnoText("create temporary"));
        return false;
    }
    // Usable only while fd is open. The argument is evaluated before the body runs, so errno is
    // read ahead of the close and unlink.
    auto fail = [&](std::string why) {
        ::close(fd);
        ::unlink(temp.c_str());
        setError(error, std::move(why));
        return false;
    };
    // Set on the descriptor, so the process umask does not trim the mode.
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) return fail(errnoText("chmod"));
    if (fault == Fault::Write) {
        writeAll(fd, bytes.data(), bytes.size() / 2);
        return fail("write: injected fault");
    }
    if (!writeAll(fd, bytes.data(), bytes.size())) return fail(errnoText("write"));
    if (fault == Fault::Sync) return fail("fsync: injected fault");
    // The data must be on disk before the rename; otherwise a power cut could leave the new name
    // pointing at incomplete contents.
    if (::fsync(fd) != 0) return fail(errnoText("fsync"));
    // Does not go through fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        setError(error, errnoText("close"));
        return false;
    }
    if (fault == Fault::Rename || ::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = fault == Fault::Rename ? "rename: injected fault" : errnoText("rename");
        ::unlink(temp.c_str());
        setError(error, why);
        return false;
    }
    if (!syncFolder(folderOf(path))) {
        // The new file is in place; only its durability across a power cut is in doubt.
        setError(error, errnoText("fsync folder"));
    }
    return true;
}

std::string AtomicFile::moveAside(const std::string& path) {
    std::vector<long long> used = asideNumbers(path);
    // Gaps are not refilled: with copies 1, 2 and 7 the next is 8, so a higher number means a
    // later copy.
    long long next = used.empty() ? 1 : used.back() + 1;
    // A name no copy has yet (one with a number too long to be counted could hold it).
    while (exists(path + kAsideMarker + std::to_string(next))) ++next;
    std::string target = path + kAsideMarker + std::to_string(next);
    if (::rename(path.c_str(), target.c_str()) != 0) return "";
    syncFolder(folderOf(path));
    used.push_back(next);
    const long long oldest = used.front();
    // The oldest takes one of the kKeptAside places, and the rest go to the highest numbers. With
    // 1 to 5 in use, next is 6 and keepFrom is 3: copy 2 is deleted, while 1, 3, 4, 5 and 6 stay.
    const long long keepFrom = next - (kKeptAside - 1) + 1;
    for (long long n : used) {
        if (n == oldest || n >= keepFrom) continue;
        const std::string old = path + kAsideMarker + std::to_string(n);
        ::unlink(old.c_str());
        ::unlink((old + kCompanionKey).c_str());
    }
    return target;
}

void AtomicFile::removeStaleTemporaries(const std::string& path) {
    // The prefix holds the full file name, so leftovers of "<name>.key" are not matched by a call
    // for "<name>" and need their own.
    const std::string prefix = fs::path(path).filename().string() + kTempMarker;
    std::error_code ec;
    // Collected first and deleted afterwards, so the folder does not change while it is being
    // walked.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(folderOf(path), ec)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) stale.push_back(entry.path());
    }
    for (const auto& p : stale) fs::remove(p, ec);
}

bool AtomicFile::ensureFolder(const std::string& folder) {
    std::error_code ec;
    // A folder that already exists is accepted as it is; its rights are not changed.
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    if (ec) return false;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return fs::is_directory(folder, ec);
}

// lstat does not follow links, so a dangling link counts as existing and moveAside will not rename
// over it.
bool AtomicFile::exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// An empty folder gives the bare name, which is relative to the current folder; stores that must
// not write there check for "" themselves.
std::string AtomicFile::join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace plat
