// The lock on the store's files: a wait that ends after a bounded time, or sooner when the player
// or the system asks the app to quit.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/app/App.h"
#include "platform/store/FileLock.h"
#include "support/TempDir.h"

namespace {

using plat::FileLock;
using namespace std::chrono_literals;

TEST(FileLock, WaitForALockHeldElsewhereIsBounded) {
    testsupport::TempDir dir;
    const std::string path = dir.file("a.lock");
    {
        FileLock elsewhere(path);
        ASSERT_EQ(elsewhere.state(), FileLock::State::Held);
        const auto start = std::chrono::steady_clock::now();
        FileLock mine(path, 300ms);
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(mine.state(), FileLock::State::Busy);
        EXPECT_FALSE(mine.held());
        EXPECT_GE(waited, 300ms);
        EXPECT_LT(waited, 3s);
    }
    FileLock free(path, 0ms);  // let go: taken at once, without waiting
    EXPECT_TRUE(free.held());
}

TEST(FileLock, NoLockWhereNoFileCanBeMade) {
    testsupport::TempDir dir;
    FileLock lock(dir.file("no-such-folder/a.lock"));
    EXPECT_EQ(lock.state(), FileLock::State::Failed);
    EXPECT_FALSE(std::filesystem::exists(dir.file("no-such-folder")));
}

// SIGTERM while the running app waits for a lock another process keeps: the wait ends at once,
// long before its bound, and the app's loop then sees the request to quit.
TEST(FileLock, WaitGivesWayToSigtermWhileTheAppRuns) {
    testsupport::TempDir dir;
    const std::string path = dir.file("a.lock");
    FileLock elsewhere(path);
    ASSERT_TRUE(elsewhere.held());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        plat::AppConfig config;
        config.headless = true;
        config.stageWidth = 64;
        config.stageHeight = 48;
        plat::App app(config);
        const char note = 'w';
        if (::write(ready[1], &note, 1) != 1) ::_exit(3);
        FileLock mine(path, 60s);
        if (mine.state() != FileLock::State::Busy) ::_exit(1);
        app.turn();
        ::_exit(app.quitRequested() ? 0 : 2);
    }
    ::close(ready[1]);
    char note = 0;
    ASSERT_EQ(::read(ready[0], &note, 1), 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(100ms);  // well inside the wait
    ::kill(child, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the wait did not give way to SIGTERM";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
