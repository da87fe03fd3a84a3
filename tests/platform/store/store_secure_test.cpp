// The encrypted store on disk: round trips, interrupted commits, damaged files, key handling.
#include <gtest/gtest.h>

#include <signal.h>
#include <sodium.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "platform/store/EncryptedFileStore.h"
#include "platform/store/FileLock.h"
#include "support/Bounded.h"
#include "support/FileBytes.h"
#include "support/FileFaults.h"
#include "support/TempDir.h"
#include "support/TraceLines.h"

namespace {

using plat::AtomicFile;
using plat::EncryptedFileStore;
using plat::StoreStatus;
using testsupport::TempDir;
namespace fs = std::filesystem;

// Reopening a store needs the identity it was written with, so the tests share this one and use
// another only where a mismatch is wanted.
constexpr const char* kIdentity = "org.example.lisselle-test";

using testsupport::readBytes;
using testsupport::writeBytes;

// With one value under every key, a set mixed from two commits shows up as two different values.
std::map<std::string, std::string> uniformSet(int keys, const std::string& value) {
    std::map<std::string, std::string> set;
    for (int i = 0; i < keys; ++i) set["Lisselle" + std::to_string(i)] = value;
    return set;
}

// Every key of `expected` reads back with its value.
void expectHolds(EncryptedFileStore& store, const std::map<std::string, std::string>& expected) {
    // A failed ASSERT ends this helper but not the test that called it, which goes on with its
    // next line.
    for (const auto& [key, value] : expected) {
        auto got = store.read(key);
        ASSERT_EQ(got.status, StoreStatus::Found) << key;
        EXPECT_EQ(got.value, value) << key;
    }
}

// Only file names are compared, so a folder path that happens to contain `part` does not count.
// Folders below this one are not searched.
int filesMatching(const std::string& folder, const std::string& part) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(part) != std::string::npos) ++n;
    return n;
}

TEST(SecureStore, RoundTripOfManyKeysAcrossInstances) {
    TempDir dir;
    std::map<std::string, std::string> values;
    for (int i = 0; i < 65; ++i) values["Lisselle" + std::to_string(i)] = std::to_string(i * 37);
    values["LisselleupUpgrade14"] = "true";
    values["Lissellescore"] = "2.5";
    values["empty"] = "";
    // The length is given because the text starts with a zero byte; without it the string would be
    // empty.
    values["binary"] = std::string("\0\x01\xff-qz-\n", 8);
    values["utf8"] = "caf\xc3\xa9";
    {
        EncryptedFileStore store(dir.path(), kIdentity);
        EXPECT_EQ(store.read("Lissellelevels").status, StoreStatus::NotFound);  // missing file = empty
        ASSERT_TRUE(store.commit(values));
    }
    EncryptedFileStore reopened(dir.path(), kIdentity);
    expectHolds(reopened, values);
    EXPECT_EQ(reopened.read("absent").status, StoreStatus::NotFound);

    // A later commit changes its own keys and keeps the others; a removal takes one key away.
    ASSERT_TRUE(reopened.commit({{"Lisselle3", "changed"}, {"new", "n"}}));
    ASSERT_TRUE(reopened.remove("Lisselle4"));
    // Removing a key that is not there counts as success, since the key is absent afterwards
    // either way.
    ASSERT_TRUE(reopened.remove("never-there"));
    EXPECT_EQ(reopened.read("Lisselle3").value, "changed");
    EXPECT_EQ(reopened.read("new").value, "n");
    EXPECT_EQ(reopened.read("Lisselle4").status, StoreStatus::NotFound);
    EXPECT_EQ(reopened.read("Lisselle5").value, values["Lisselle5"]);
    // One more for "new" and one less for "Lisselle4", while "Lisselle3" only changed its value:
    // 70 entries before and after.
    EXPECT_EQ(reopened.readAll()->size(), values.size() + 1 - 1);
}

TEST(SecureStore, FailedCommitLeavesTheOldSetWhole) {
    // Each fault stops the commit before the new file has taken the old one's place, so the old
    // file must come through all three untouched.
    for (auto fault : {AtomicFile::Fault::Write, AtomicFile::Fault::Sync, AtomicFile::Fault::Rename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        TempDir dir;
        EncryptedFileStore store(dir.path(), kIdentity);
        const auto before = uniformSet(65, "old");
        ASSERT_TRUE(store.commit(before));
        // The raw bytes are compared as well as the values, so any change to the file counts.
        const std::string bytesBefore = readBytes(store.storePath());

        store.failNextCommitAt(fault);
        EXPECT_FALSE(store.commit(uniformSet(65, "new")));
        EXPECT_EQ(readBytes(store.storePath()), bytesBefore);
        // A commit that fails but keeps running clears its own temporary file; after a kill that
        // is left to the next commit.
        EXPECT_EQ(filesMatching(dir.path(), ".tmp-"), 0);
        expectHolds(store, before);

        ASSERT_TRUE(store.commit(uniformSet(65, "new")));  // the fault was for one commit only
        expectHolds(store, uniformSet(65, "new"));
    }
}

// A copy of the game killed at any moment of a save loop leaves one whole set behind.
TEST(SecureStore, KilledDuringSaveLoopLeavesOldOrNewSet) {
    // All rounds share this folder, so each later one starts from whatever the kill before it left
    // there.
    TempDir dir;
    for (int round = 0; round < 6; ++round) {
        int pipeFd[2];
        ASSERT_EQ(::pipe(pipeFd), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFd[0]);
            // Opened after the fork, so the child has a store of its own. It never leaves this
            // block: it saves until it is killed or can no longer write to the parent.
            EncryptedFileStore store(dir.path(), kIdentity);
            for (int n = 0;; ++n) {
                store.commit(uniformSet(200, std::to_string(n)));
                char tick = 'c';
                // Sent after the commit returned, so each byte stands for one commit that has come
                // to its end.
                if (::write(pipeFd[1], &tick, 1) != 1) ::_exit(0);
            }
        }
        ::close(pipeFd[1]);
        // Let it finish a few commits (a different number each round), then kill it mid-loop.
        for (int seen = 0; seen < 2 + round * 3;) {
            // Round 0 waits for 2 ticks and round 5 for 17. The child keeps saving meanwhile, so
            // the kill can land at any point of a later commit.
            char tick;
            if (::read(pipeFd[0], &tick, 1) == 1) ++seen;
        }
        ::kill(child, SIGKILL);
        // The child must be gone before the store is opened here, or it could still be writing.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFd[0]);

        EncryptedFileStore store(dir.path(), kIdentity);
        auto all = store.readAll();
        ASSERT_TRUE(all.has_value()) << "round " << round;
        ASSERT_EQ(all->size(), 200u);
        // 200 entries that all equal the first can only come from one commit. Which commit it was
        // does not matter here.
        const std::string first = all->begin()->second;
        for (const auto& [key, value] : *all) ASSERT_EQ(value, first) << key;
    }
    // Leftovers of a killed commit are cleared by the next commit.
    EncryptedFileStore store(dir.path(), kIdentity);
    // The store now holds this key beside the last set; the commit matters for what it clears
    // away.
    ASSERT_TRUE(store.commit({{"after", "1"}}));
    EXPECT_EQ(filesMatching(dir.path(), ".tmp-"), 0);
}

// Two running copies committing their own keys: the lock keeps them from losing each other's.
TEST(SecureStore, TwoCopiesDoNotInterleaveCommits) {
    TempDir dir;
    constexpr int kCommits = 40;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        // Both children are started before either is waited for, so that their commits overlap.
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            EncryptedFileStore store(dir.path(), kIdentity);
            // A commit merges into the set already on disk. Without a lock around both the reading
            // and the writing, one copy could write back a set it read before the other's commit
            // and so drop the other's key.
            for (int n = 1; n <= kCommits; ++n) store.commit({{"copy" + std::to_string(c), std::to_string(n)}});
            ::_exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // True for a child that ended by itself, false for one ended by a signal.
        EXPECT_TRUE(WIFEXITED(status));
    }
    EncryptedFileStore store(dir.path(), kIdentity);
    // Both keys at 40 means that neither copy's last commit was undone by the other.
    expectHolds(store, {{"copy0", std::to_string(kCommits)}, {"copy1", std::to_string(kCommits)}});
}

// One way to spoil a store that already holds a committed set. The store is passed for its paths;
// the damage is done to the files directly.
struct Damage {
    const char* name;
    std::function<void(const EncryptedFileStore&)> apply;
};

TEST(SecureStore, DamagedStoreIsAnErrorAndMovedAside) {
    // `where` is a fraction of the file: 0.0 is the first byte, 1.0 the last, and 0.5 in a file of
    // 101 bytes is byte 50. Flipping a bit always changes the byte. The file must not be empty,
    // which the commit before the damage ensures.
    auto flipAt = [](double where) {
        return [where](const EncryptedFileStore& s) {
            std::string bytes = readBytes(s.storePath());
            bytes[static_cast<std::size_t>(where * (bytes.size() - 1))] ^= 0x01;
            writeBytes(s.storePath(), bytes);
        };
    };
    // Some cases spoil the key file and leave the store as it was. A store whose key is wrong,
    // missing or short cannot be read either, so it is expected to be treated like a damaged one.
    const Damage damages[] = {
        {.name = "flipped byte in the header", .apply = flipAt(0.0)},
        {.name = "flipped byte in the nonce", .apply = flipAt(0.01)},
        {.name = "flipped byte in the middle", .apply = flipAt(0.5)},
        {.name = "flipped byte in the tag", .apply = flipAt(1.0)},
        {.name = "truncated",
         .apply =
             [](const EncryptedFileStore& s) {
                 std::string bytes = readBytes(s.storePath());
                 writeBytes(s.storePath(), bytes.substr(0, bytes.size() - 7));
             }},
        {.name = "cut to its header",
         .apply =
             [](const EncryptedFileStore& s) { writeBytes(s.storePath(), readBytes(s.storePath()).substr(0, 5)); }},
        {.name = "empty", .apply = [](const EncryptedFileStore& s) { writeBytes(s.storePath(), ""); }},
        {.name = "foreign file",
         .apply = [](const EncryptedFileStore& s) { writeBytes(s.storePath(), "{\"Lissellelevels\":\"25\"}"); }},
        {.name = "wrong key",
         .apply =
             [](const EncryptedFileStore& s) {
                 // A random key of the right length passes a check of its size, so the mismatch
                 // has to come out when the store is decrypted.
                 std::string other(32, '\0');
                 randombytes_buf(other.data(), other.size());
                 writeBytes(s.keyPath(), other);
             }},
        {.name = "key file missing", .apply = [](const EncryptedFileStore& s) { fs::remove(s.keyPath()); }},
        {.name = "key file of the wrong size",
         .apply = [](const EncryptedFileStore& s) { writeBytes(s.keyPath(), "short"); }},
        {.name = "too large",
         .apply =
             [](const EncryptedFileStore& s) {
                 // One byte over the largest size accepted.
                 writeBytes(s.storePath(), std::string(EncryptedFileStore::kMaxFileBytes + 1, 'x'));
             }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        EncryptedFileStore store(dir.path(), kIdentity);
        ASSERT_TRUE(store.commit(uniformSet(65, "25")));
        damage.apply(store);
        // Taken after the damage, since these are the bytes the copy set aside must hold. Where
        // only the key was touched, they are the intact store.
        const std::string damaged = readBytes(store.storePath());

        auto got = store.read("Lisselle1");
        EXPECT_EQ(got.status, StoreStatus::Error);
        EXPECT_FALSE(got.error.empty());
        EXPECT_FALSE(AtomicFile::exists(store.storePath()));
        EXPECT_EQ(readBytes(store.storePath() + ".bad-1"), damaged);  // kept for recovery, unchanged

        // From then on the store is empty and a fresh commit is readable again.
        EXPECT_EQ(store.read("Lisselle1").status, StoreStatus::NotFound);
        // This has to work after the key cases too, so a missing or short key must not stop the
        // store from starting again.
        ASSERT_TRUE(store.commit(uniformSet(65, "1")));
        expectHolds(store, uniformSet(65, "1"));
    }
}

TEST(SecureStore, BoundToTheAppIdentity) {
    TempDir dir;
    EncryptedFileStore mine(dir.path(), kIdentity);
    ASSERT_TRUE(mine.commit({{"a", "1"}}));
    // Same folder and same key file, with only the identity different: the key alone must not be
    // enough to open the store.
    EncryptedFileStore other(dir.path(), "org.example.other");
    EXPECT_EQ(other.read("a").status, StoreStatus::Error);
}

// The first file set aside may be the player's real progress: it is kept, with a copy of its key
// so that it stays readable, while later ones rotate.
TEST(SecureStore, AsideCopiesKeepTheFirstAndRotateTheNewer) {
    TempDir dir;
    const auto real = uniformSet(65, "real");
    {
        EncryptedFileStore older(dir.path(), "org.example.older-build");
        ASSERT_TRUE(older.commit(real));
    }
    EncryptedFileStore store(dir.path(), kIdentity);
    // The file written under the other identity cannot be opened by this one, so the real progress
    // becomes copy number 1.
    EXPECT_EQ(store.read("k").status, StoreStatus::Error);
    // Enough damaged files to push some copies out. The kept ones are the first and the newest
    // kKeptAside - 1: if kKeptAside were 3, newest would be 6 and copies 1, 5 and 6 would stay.
    const int newest = AtomicFile::kKeptAside + 3;
    // Starts at 2 so that the number in the junk text is also the number of its copy.
    for (int i = 2; i <= newest; ++i) {
        writeBytes(store.storePath(), "junk " + std::to_string(i));
        EXPECT_EQ(store.read("k").status, StoreStatus::Error);
    }
    const std::string aside = store.storePath() + ".bad-";
    for (int n = 1; n <= newest; ++n) {
        const bool kept = n == 1 || n > newest - (AtomicFile::kKeptAside - 1);
        EXPECT_EQ(AtomicFile::exists(aside + std::to_string(n)), kept) << n;
        // A copy and its key are kept or dropped together, as a store without its key could not be
        // read.
        EXPECT_EQ(AtomicFile::exists(aside + std::to_string(n) + ".key"), kept) << n;
    }
    EXPECT_EQ(readBytes(aside + std::to_string(newest)), "junk " + std::to_string(newest));

    // A new key later (the key file lost) does not cost the first copy its key.
    fs::remove(store.keyPath());
    // The commit has to make a new key, which must not replace the one saved beside copy 1.
    ASSERT_TRUE(store.commit({{"a", "1"}}));
    TempDir restored;
    // Recovery is just this: the copy and its key put back under the names a store looks for, then
    // opened with the identity that wrote them.
    fs::copy_file(aside + "1", restored.file("progress.store"));
    fs::copy_file(aside + "1.key", restored.file("progress.store.key"));
    EncryptedFileStore recovered(restored.path(), "org.example.older-build");
    expectHolds(recovered, real);
}

// Setting a file aside never writes over a copy already there, whatever numbers the copies carry.
TEST(SecureStore, SettingAsideNeverWritesOverACopy) {
    // The first two cases gain a digit: compared as text, "1000000000" comes before "999999999",
    // so the newest copy must be found by number. The second pair is too large for 32 bits. The
    // third has a number written with leading zeros, so its file name is not the plain form of 4.
    const std::vector<std::vector<std::string>> cases = {
        {"999999999", "1000000000"},
        {"999999999999999999", "1000000000000000000"},
        {"3", "0004", "5"},
    };
    for (const auto& numbers : cases) {
        SCOPED_TRACE(numbers.front());
        TempDir dir;
        const std::string path = dir.file("progress.store");
        for (const auto& n : numbers) writeBytes(path + ".bad-" + n, "copy " + n);
        writeBytes(path, "the file set aside");
        // The returned path tells where the file went; an empty one would mean it was not moved.
        const std::string aside = AtomicFile::moveAside(path);
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(readBytes(aside), "the file set aside");
        EXPECT_FALSE(AtomicFile::exists(path));
        for (const auto& n : numbers) EXPECT_EQ(readBytes(path + ".bad-" + n), "copy " + n) << n;
    }
}

// A read that fails for a passing reason (no file handles left) says so, and leaves an intact
// store and its key where they are; a commit meanwhile never replaces what it could not read.
TEST(SecureStore, PassingReadErrorLeavesTheStoreAlone) {
    TempDir dir;
    EncryptedFileStore store(dir.path(), kIdentity);
    const auto saved = uniformSet(65, "25");
    ASSERT_TRUE(store.commit(saved));
    const std::string bytes = readBytes(store.storePath());
    const std::string key = readBytes(store.keyPath());
    plat::StoreRead one;
    plat::StoreSnapshot all;
    // Starts as true, so the check below passes only if the commit really returned false.
    bool committed = true;
    {
        // The results are only collected in this scope and checked after it, because reading the
        // files back needs free handles.
        testsupport::NoFreeFiles full;
        one = store.read("Lisselle1");
        all = store.readEntries();
        committed = store.commit(uniformSet(65, "1"));
    }
    EXPECT_EQ(one.status, StoreStatus::Unavailable);
    EXPECT_FALSE(one.error.empty());
    EXPECT_EQ(all.status, StoreStatus::Unavailable);
    EXPECT_TRUE(all.entries.empty());
    EXPECT_FALSE(committed);
    // Neither the reads nor the commit may set anything aside: the contents are fine and only
    // could not be reached.
    EXPECT_EQ(filesMatching(dir.path(), ".bad-"), 0);
    EXPECT_EQ(readBytes(store.storePath()), bytes);
    EXPECT_EQ(readBytes(store.keyPath()), key);
    expectHolds(store, saved);
}

// A pipe or a folder where the store or its key should be is refused at once (never waited on),
// set aside, and a fresh store takes its place.
TEST(SecureStore, FileOfAnotherKindIsRefusedWithoutBlocking) {
    // `keyFile` picks which of the two files is replaced, and `pipe` whether a pipe or a folder
    // takes its place.
    struct Case {
        const char* title;
        bool keyFile;
        bool pipe;
    };
    const Case cases[] = {
        {.title = "pipe as the store", .keyFile = false, .pipe = true},
        {.title = "pipe as the key", .keyFile = true, .pipe = true},
        {.title = "folder as the store", .keyFile = false, .pipe = false},
        {.title = "folder as the key", .keyFile = true, .pipe = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir;
        EncryptedFileStore store(dir.path(), kIdentity);
        ASSERT_TRUE(store.commit(uniformSet(65, "25")));
        const std::string path = c.keyFile ? store.keyPath() : store.storePath();
        // The name has to be free first: mkfifo and create_directory do not replace a file.
        fs::remove(path);
        if (c.pipe)
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            ASSERT_TRUE(fs::create_directory(path));
        const bool finished = testsupport::finishesWithin(
            [&] {
                // A new store object, so nothing remembered from the commit above can stand in for
                // what is on disk. The exit codes tell the steps apart: the first read reports the
                // error, the next finds a usable store, and then a commit is written and read
                // back.
                EncryptedFileStore s(dir.path(), kIdentity);
                if (s.read("Lisselle1").status != StoreStatus::Error) ::_exit(1);
                if (s.readEntries().status != StoreStatus::Found) ::_exit(2);
                if (!s.commit(uniformSet(65, "1"))) ::_exit(3);
                if (s.read("Lisselle1").value != "1") ::_exit(4);
            },
            std::chrono::seconds(10));
        EXPECT_TRUE(finished);
        EXPECT_TRUE(fs::is_regular_file(store.storePath()));
        EXPECT_TRUE(fs::is_regular_file(store.keyPath()));
        // `path` is the file that was replaced, so the key cases look for the copy beside the key.
        EXPECT_TRUE(AtomicFile::exists(path + ".bad-1"));
    }
}

// Reading takes the lock a commit holds, so it never pairs a store with a key of another moment.
TEST(SecureStore, ReadingWaitsForACommitInProgress) {
    TempDir dir;
    EncryptedFileStore store(dir.path(), kIdentity);
    ASSERT_TRUE(store.commit({{"a", "1"}}));
    std::atomic<bool> done{false};
    plat::StoreSnapshot got;
    std::thread reader;
    {
        // Holds the lock file the store uses, in the place of a commit in progress. It must keep
        // out a reader in the same process too.
        plat::FileLock held(dir.file("progress.store.lock"));
        ASSERT_TRUE(held.held());
        reader = std::thread([&] {
            // `got` needs no lock of its own: the test looks at it only after the join, when the
            // thread is done writing.
            got = store.readEntries();
            done = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // A slow start of the reader cannot make this fail. It is an EXPECT because leaving the
        // test here would destroy a thread not yet joined, which ends the program.
        EXPECT_FALSE(done.load());
    }
    // The lock was released at the end of the block above; joining while still holding it would
    // keep the reader waiting.
    reader.join();
    EXPECT_TRUE(done.load());
    EXPECT_EQ(got.status, StoreStatus::Found);
    EXPECT_EQ(got.entries.at("a"), "1");
}

// A lock another process holds and never lets go: a read gives up after a bounded wait, as a
// passing error that leaves the files alone, and a commit is refused.
TEST(SecureStore, LockHeldElsewhereEndsInAPassingErrorAfterABoundedWait) {
    TempDir dir;
    EncryptedFileStore store(dir.path(), kIdentity);
    ASSERT_TRUE(store.commit(uniformSet(65, "25")));
    const std::string bytes = readBytes(store.storePath());
    // Taken only after the commit and the reading of the bytes, since the commit needs this lock
    // itself.
    plat::FileLock elsewhere(dir.file("progress.store.lock"));
    ASSERT_TRUE(elsewhere.held());
    // Three calls in a row each wait for the lock, so the 15 seconds leave about 5 for each. The
    // return codes 1 to 4 tell which expectation failed.
    const auto code = testsupport::runBounded(
        [&] {
            EncryptedFileStore s(dir.path(), kIdentity);
            const auto snap = s.readEntries();
            if (snap.status != StoreStatus::Unavailable) return 1;
            // The message has to name the lock, so that this case can be told from other passing
            // errors.
            if (snap.error.find("lock") == std::string::npos || !snap.entries.empty()) return 2;
            if (s.read("Lisselle1").status != StoreStatus::Unavailable) return 3;
            if (s.commit(uniformSet(65, "1"))) return 4;
            return 0;
        },
        std::chrono::seconds(15));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readBytes(store.storePath()), bytes);
    EXPECT_EQ(filesMatching(dir.path(), ".bad-"), 0);
}

// Whatever sits where the lock file goes (a link, even one to nothing; a folder; a pipe) is set
// aside like any odd file: the lock never makes or takes a file in another folder, and saves go on.
TEST(SecureStore, OddFileAtTheLockPathIsSetAside) {
    // `plant` puts the odd thing at the lock path; the second folder is where the links point.
    struct Case {
        const char* title;
        std::function<void(const std::string& lock, const fs::path& elsewhere)> plant;
    };
    const Case cases[] = {
        {.title = "link to nothing",
         .plant = [](const std::string& lock,
                     const fs::path& elsewhere) { fs::create_symlink(elsewhere / "made-here", lock); }},
        {.title = "link to a file of another folder",
         .plant =
             [](const std::string& lock, const fs::path& elsewhere) {
                 writeBytes((elsewhere / "theirs").string(), "theirs");
                 fs::create_symlink(elsewhere / "theirs", lock);
             }},
        {.title = "folder", .plant = [](const std::string& lock, const fs::path&) { fs::create_directory(lock); }},
        {.title = "pipe",
         .plant = [](const std::string& lock, const fs::path&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TempDir dir, elsewhere;
        const std::string lock = dir.file("progress.store.lock");
        c.plant(lock, elsewhere.path());
        const bool finished = testsupport::finishesWithin(
            [&] {
                EncryptedFileStore s(dir.path(), kIdentity);
                if (!s.commit(uniformSet(65, "7"))) ::_exit(1);
                if (s.readEntries().status != StoreStatus::Found) ::_exit(2);
                if (s.read("Lisselle1").value != "7") ::_exit(3);
            },
            std::chrono::seconds(10));
        EXPECT_TRUE(finished);
        // symlink_status looks at the link itself. Following it would let a link to a regular file
        // pass as a lock file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
        EXPECT_TRUE(AtomicFile::exists(lock + ".bad-1"));
        // Opening the lock through the link to nothing, with leave to create, would have made this
        // file.
        EXPECT_FALSE(AtomicFile::exists((elsewhere.path() / "made-here").string()));
        // Present only in the case that planted it; there its contents must be unchanged.
        if (AtomicFile::exists((elsewhere.path() / "theirs").string())) {
            EXPECT_EQ(readBytes((elsewhere.path() / "theirs").string()), "theirs");
        }
    }
}

TEST(SecureStore, OversizedCommitRefusedAndOldSetKept) {
    TempDir dir;
    EncryptedFileStore store(dir.path(), kIdentity);
    ASSERT_TRUE(store.commit({{"a", "1"}}));
    // Each refusal tests one limit: a value one byte too long, a key one byte too long, and an
    // empty key. The set from the first commit must outlast all three.
    EXPECT_FALSE(store.commit({{"b", std::string(plat::SecureStore::kMaxValueBytes + 1, 'v')}}));
    EXPECT_FALSE(store.commit({{std::string(plat::SecureStore::kMaxKeyBytes + 1, 'k'), "v"}}));
    EXPECT_FALSE(store.commit({{"", "v"}}));
    expectHolds(store, {{"a", "1"}});
    EXPECT_EQ(store.read("b").status, StoreStatus::NotFound);
}

// sodium_bin2hex writes two digits for each byte and a closing zero, so 32 bytes need room for 65
// characters. The zero is dropped again, leaving 64, or a search for the text would look for the
// zero as well.
std::string hex(const std::string& bytes) {
    std::string out(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    out.pop_back();
    return out;
}

TEST(SecureStore, KeyFileIsOwnerOnlyAndTheKeyNeverLeaks) {
    TempDir dir;
    // Made before the store, so that it is there for the lines the store writes from its start.
    const testsupport::TraceLines lines;
    std::string key;
    std::string storeBytes;
    {
        EncryptedFileStore store(dir.path(), kIdentity);
        ASSERT_TRUE(store.commit(uniformSet(65, "secret-free")));
        // Both are read before the damage below, so the searches at the end run over the store as
        // it was first written.
        key = readBytes(store.keyPath());
        storeBytes = readBytes(store.storePath());
        // Drive the traced paths too: a damaged store, a failed commit.
        writeBytes(store.storePath(), storeBytes.substr(0, 40));
        // Only the traces matter here; the read meets the shortened file and its result is not
        // used.
        store.read("x");
        store.failNextCommitAt(AtomicFile::Fault::Rename);
        store.commit({{"y", "1"}});
        // A commit that succeeds, so that both files are in place when their permissions are
        // looked at.
        ASSERT_TRUE(store.commit({{"z", "1"}}));

        struct stat st {};
        ASSERT_EQ(::stat(store.keyPath().c_str(), &st), 0);
        // The key file must have exactly these rights, while for the store it is enough that group
        // and others have none.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        ASSERT_EQ(::stat(store.storePath().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0077, 0u);
    }
    const std::string traces = lines.text();
    // An empty key would be found in any text, and empty traces would contain nothing, so both are
    // ruled out before the searches.
    ASSERT_EQ(key.size(), 32u);
    EXPECT_FALSE(traces.empty());
    EXPECT_EQ(traces.find(key), std::string::npos);
    // The key is looked for as raw bytes and as hex digits, since a log line could carry it in
    // either form.
    EXPECT_EQ(traces.find(hex(key)), std::string::npos);
    EXPECT_EQ(storeBytes.find(key), std::string::npos);
    EXPECT_EQ(storeBytes.find(hex(key)), std::string::npos);
    EXPECT_EQ(storeBytes.find("secret-free"), std::string::npos);  // values are not in the clear
    EXPECT_EQ(storeBytes.find("Lisselle1"), std::string::npos);    // nor are the keys
}

}  // namespace
