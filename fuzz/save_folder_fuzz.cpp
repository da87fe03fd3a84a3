// Fuzzes the readers of the save folder as they meet it on disk: the progress store, its key, the
// score table's record, their lock and earlier set-aside copies, each a file of given bytes, a
// folder, a pipe or a link (to nothing, or to a file of another folder). Checks that each reader
// keeps what it can read, sets aside what it cannot, never waits, never reaches outside the
// folder, and leaves a folder the game saves to and reads back.
//
// Input: five kind bytes (store, key, record, lock, aside copies), eight numbers of set-aside
// copies, then the bytes of the store, the key and the record, split by "\n--\n".
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/EncryptedFileStore.h"
#include "platform/store/JsonRecordStore.h"
#include "platform/store/StoreFile.h"
#include "utils/LocalStorage.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kIdentity = "org.example.lisselle-fuzz";
constexpr const char* kSeparator = "\n--\n";
constexpr std::size_t kHeaderBytes = 13;

// What sits at one path of the folder.
enum class Kind { Bytes, Sealed, Missing, Folder, Pipe, LinkToNothing, LinkOutside, kCount };

void check(bool ok) {
    if (!ok) std::abort();
}

const plat::StoreFile::Key& rightKey() {
    static const plat::StoreFile::Key key = [] {
        plat::StoreFile::Key k{};
        for (std::size_t i = 0; i < k.size(); ++i) k[i] = static_cast<unsigned char>(i * 13 + 5);
        return k;
    }();
    return key;
}

std::string keyBytes() { return std::string(reinterpret_cast<const char*>(rightKey().data()), rightKey().size()); }

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

constexpr const char* kRootPrefix = "lisselle-save-folder-fuzz-";

// Folders left by runs that ended on a finding (each input clears its own folder when it passes).
void removeFoldersOfEndedRuns(const fs::path& base) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kRootPrefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + std::string(kRootPrefix).size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
    }
}

// A folder of this process's own, on a memory file system where there is one (syncs are free).
const fs::path& root() {
    static const fs::path path = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        removeFoldersOfEndedRuns(base);
        return base / (kRootPrefix + std::to_string(::getpid()));
    }();
    return path;
}

// Puts `kind` at `path`; a link outside points at a file of `outside` holding `bytes`.
void plant(Kind kind, const fs::path& path, const std::string& bytes, const fs::path& outside) {
    std::error_code ec;
    switch (kind) {
    case Kind::Bytes:
    case Kind::Sealed: write(path, bytes); break;
    case Kind::Missing: break;
    case Kind::Folder: fs::create_directory(path, ec); break;
    case Kind::Pipe: ::mkfifo(path.c_str(), 0600); break;
    case Kind::LinkToNothing: fs::create_symlink(outside / ("made-" + path.filename().string()), path, ec); break;
    case Kind::LinkOutside: {
        const fs::path target = outside / ("theirs-" + path.filename().string());
        write(target, bytes);
        fs::create_symlink(target, path, ec);
        break;
    }
    case Kind::kCount: break;
    }
}

// Every file of the folder with its bytes (links as their targets' names).
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        out[entry.path().filename().string()] =
            fs::is_symlink(status) ? "link:" + fs::read_symlink(entry.path()).string()
                                   : (fs::is_regular_file(status) ? read(entry.path()) : std::string("(other)"));
    }
    return out;
}

// True when a copy set aside from `base` holds `bytes`.
bool keptAside(const fs::path& saves, const std::string& base, const std::string& bytes) {
    for (const auto& [name, held] : contents(saves))
        if (name.rfind(base + ".bad-", 0) == 0 && name.find(".key") == std::string::npos && held == bytes) return true;
    return false;
}

// The number of an earlier set-aside copy: small ones, and ones at the edges of 9 and 10 digits.
std::uint64_t asideNumber(std::uint8_t b) {
    if (b < 128) return b;
    std::uint64_t power = 1;
    for (int i = 0; i < (b - 128) % 12; ++i) power *= 10;
    return power - (((b - 128) / 12) & 1);
}

Kind kindOf(std::uint8_t b) { return static_cast<Kind>(b % static_cast<int>(Kind::kCount)); }

std::vector<std::string> split(const std::string& rest) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (parts.size() < 2) {
        const std::size_t at = rest.find(kSeparator, from);
        if (at == std::string::npos) break;
        parts.push_back(rest.substr(from, at - from));
        from = at + std::string(kSeparator).size();
    }
    parts.push_back(rest.substr(from));
    while (parts.size() < 3) parts.emplace_back();
    return parts;
}

// The store: what reads is kept and can be written back whole; what does not is set aside and
// the store then reads empty.
void checkStore(const fs::path& saves, Kind storeKind, const std::string& planted) {
    plat::EncryptedFileStore store(saves.string(), kIdentity);
    const plat::StoreSnapshot snap = store.readEntries();
    check(snap.status != plat::StoreStatus::Unavailable && snap.status != plat::StoreStatus::NotFound);
    if (snap.status == plat::StoreStatus::Error) {
        check(!snap.error.empty() && snap.entries.empty());
        check(!fs::exists(fs::symlink_status(store.storePath())));
        const plat::StoreSnapshot after = store.readEntries();
        check(after.ok() && after.entries.empty());
        if (storeKind == Kind::Bytes || storeKind == Kind::Sealed) check(keptAside(saves, "progress.store", planted));
    }
    if (snap.ok() && plat::SecureStore::withinLimits(snap.entries)) {
        check(store.commit(snap.entries));
        const plat::StoreSnapshot again = store.readEntries();
        check(again.ok() && again.entries == snap.entries);
    }
    // Whatever came before, a save now lands and reads back.
    check(store.commit({{"Lissellelevels", "12"}}));
    const plat::StoreRead level = store.read("Lissellelevels");
    check(level.found() && level.value == "12");
    check(fs::is_regular_file(fs::symlink_status(store.storePath())));
    check(fs::is_regular_file(store.keyPath()));
}

// The record: a record that loads is the record parsed; one that does not is set aside whole;
// the score table opened on it leaves a record of the right shape.
void checkRecord(const fs::path& saves, Kind recordKind, const std::string& planted) {
    auto records = std::make_shared<plat::JsonRecordStore>(saves.string());
    const std::string path = records->pathOf(LocalStorage::kTableName);
    const plat::RecordRead first = records->load(LocalStorage::kTableName);
    check(first.status != plat::RecordStatus::Unavailable);
    if (first.found() && (recordKind == Kind::Bytes || recordKind == Kind::Sealed))
        check(first.value == plat::JsonRecordStore::parse(planted).value);
    if (first.status == plat::RecordStatus::Corrupt) {
        check(!first.error.empty() && !fs::exists(fs::symlink_status(path)));
        if (recordKind == Kind::Bytes || recordKind == Kind::Sealed)
            check(keptAside(saves, std::string(LocalStorage::kTableName) + ".json", planted));
    }
    LocalStorage::setRecordStore(records);
    LocalStorage::openScoreBoard();
    check(LocalStorage::scoreBoard && LocalStorage::scoreBoard->total() > 0);
    LocalStorage::scoreBoard.reset();
    LocalStorage::setRecordStore(nullptr);
    const plat::RecordRead after = records->load(LocalStorage::kTableName);
    check(after.found() && after.value.is_object() && after.value.contains("localScoreboard") &&
          after.value.at("localScoreboard").is_array());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) return 0;
    const std::vector<std::string> parts =
        split(std::string(reinterpret_cast<const char*>(data) + kHeaderBytes, size - kHeaderBytes));
    const Kind storeKind = kindOf(data[0]), keyKind = kindOf(data[1]), recordKind = kindOf(data[2]),
               lockKind = kindOf(data[3]);

    std::error_code ec;
    fs::remove_all(root(), ec);
    const fs::path saves = root() / "saves", outside = root() / "outside";
    fs::create_directories(saves);
    fs::create_directories(outside);

    const std::string storeBytes =
        storeKind == Kind::Sealed ? plat::StoreFile::sealPayload(parts[0], rightKey(), kIdentity) : parts[0];
    plant(storeKind, saves / "progress.store", storeBytes, outside);
    plant(keyKind, saves / "progress.store.key", keyKind == Kind::Sealed ? keyBytes() : parts[1], outside);
    plant(recordKind, saves / "LisselleScore.json", parts[2], outside);
    plant(lockKind, saves / "progress.store.lock", "", outside);
    // Copies set aside by earlier runs, numbered as the input says (the reader of their names
    // must take any number, and keep the oldest).
    std::vector<std::uint64_t> numbers;
    for (int i = 0; i < data[4] % 9; ++i) numbers.push_back(asideNumber(data[5 + i]));
    for (std::uint64_t n : numbers)
        for (const char* base : {"progress.store.bad-", "LisselleScore.json.bad-"})
            write(saves / (base + std::to_string(n)), "aside");
    const auto outsideBefore = contents(outside);

    checkStore(saves, storeKind, storeBytes);
    checkRecord(saves, recordKind, parts[2]);

    // The first copy ever set aside may be the player's real progress: it stays. Others may make
    // way for newer copies, but setting aside never writes over one.
    for (std::uint64_t n : numbers) {
        const bool oldest = n == *std::min_element(numbers.begin(), numbers.end());
        for (const char* base : {"progress.store.bad-", "LisselleScore.json.bad-"}) {
            const fs::path copy = saves / (base + std::to_string(n));
            check(oldest ? read(copy) == "aside" : (!fs::exists(copy) || read(copy) == "aside"));
        }
    }
    // Nothing outside the folder was made, changed or taken away.
    check(contents(outside) == outsideBefore);
    for (const auto& entry : fs::directory_iterator(saves)) {
        const std::string name = entry.path().filename().string();
        check(name.find(".tmp-") == std::string::npos);
    }
    fs::remove_all(root(), ec);
    return 0;
}
