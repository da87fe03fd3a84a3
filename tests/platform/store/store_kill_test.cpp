// A copy of the game killed at random moments while it saves its progress over and over: the
// store left behind always opens, and holds the last committed set or the one in flight, whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "platform/store/EncryptedFileStore.h"
#include "support/TempDir.h"

namespace {

using plat::EncryptedFileStore;
using plat::StoreStatus;

constexpr const char* kIdentity = "org.example.lisselle-kill";
constexpr int kKeys = 65;
constexpr std::int64_t kNone = -1;  // the store holds no set yet

// Every key holds the number of its commit, so a mixed set shows at once.
std::map<std::string, std::string> setNumbered(std::uint32_t n) {
    std::map<std::string, std::string> set;
    for (int i = 0; i < kKeys; ++i) set["Lisselle" + std::to_string(i)] = std::to_string(n);
    return set;
}

// What the child tells the parent around each commit: 'b' before it starts, 'c' once it returned.
struct Note {
    char tag;
    std::uint32_t n;
};

void tell(int fd, char tag, std::uint32_t n) {
    char raw[5];
    raw[0] = tag;
    std::memcpy(raw + 1, &n, 4);
    if (::write(fd, raw, sizeof raw) != sizeof raw) ::_exit(0);  // the parent has gone
}

bool hear(int fd, Note& note) {
    char raw[5];
    std::size_t got = 0;
    while (got < sizeof raw) {
        ssize_t r = ::read(fd, raw + got, sizeof raw - got);
        if (r <= 0) return false;
        got += static_cast<std::size_t>(r);
    }
    note.tag = raw[0];
    std::memcpy(&note.n, raw + 1, 4);
    return true;
}

[[noreturn]] void saveForever(const std::string& folder, int fd, std::uint32_t first) {
    EncryptedFileStore store(folder, kIdentity);
    for (std::uint32_t n = first;; ++n) {
        tell(fd, 'b', n);
        store.commit(setNumbered(n));
        tell(fd, 'c', n);
    }
}

// The number every key holds, kNone for an empty store; fails on a mixed or partial set.
std::int64_t heldSet(const plat::StoreSnapshot& snap) {
    if (snap.entries.empty()) return kNone;
    EXPECT_EQ(snap.entries.size(), static_cast<std::size_t>(kKeys));
    const std::string first = snap.entries.begin()->second;
    for (const auto& [key, value] : snap.entries) EXPECT_EQ(value, first) << key;
    return std::stoll(first);
}

TEST(SecureStoreKill, KilledAtRandomMomentsLeavesTheLastOrTheInFlightSet) {
    testsupport::TempDir dir;
    std::mt19937 rng(20261230);
    std::uniform_int_distribution<int> runFor(0, 3000);  // microseconds of saving before the kill
    constexpr int kRounds = 300;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    std::int64_t before = kNone;  // what the store held when the round began
    int rounds = 0;
    for (int round = 0; round < kRounds && std::chrono::steady_clock::now() < deadline; ++round, ++rounds) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveForever(dir.path().string(), fds[1], static_cast<std::uint32_t>(round) * 100000u + 1u);
        }
        ::close(fds[1]);
        Note note{};
        const bool started = hear(fds[0], note);  // the first commit is under way
        std::this_thread::sleep_for(std::chrono::microseconds(runFor(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(started);
        std::int64_t inFlight = note.n;
        std::int64_t committed = before;
        while (hear(fds[0], note)) {
            if (note.tag == 'b')
                inFlight = note.n;
            else
                committed = note.n;
        }
        ::close(fds[0]);

        EncryptedFileStore store(dir.path().string(), kIdentity);
        const auto snap = store.readEntries();
        ASSERT_EQ(snap.status, StoreStatus::Found) << snap.error;
        const std::int64_t held = heldSet(snap);
        if (HasFailure()) return;
        ASSERT_TRUE(held == committed || held == inFlight)
            << "holds " << held << ", last committed " << committed << ", in flight " << inFlight;
        before = held;
    }
    RecordProperty("kills", rounds);
    // What a killed commit left behind is cleared by the next one.
    EncryptedFileStore store(dir.path().string(), kIdentity);
    ASSERT_TRUE(store.commit({{"after", "1"}}));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

}  // namespace
