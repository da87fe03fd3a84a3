// The game as a program, started the way a player starts it: one running game per save folder,
// and a store another process keeps locked never freezes the start or outlives a request to end.
#include "platform/store/FileLock.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "utils/BuildSettings.h"
#include "utils/SaveFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// One run of bin/lisselle with its own environment, its output in a file; killed if still
// running when the test ends.
class GameRun {
public:
    GameRun(const std::map<std::string, std::string>& env, const std::string& logPath) : log_(logPath) {
        std::map<std::string, std::string> all;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const auto eq = entry.find('=');
            if (eq != std::string::npos) all[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        all["SDL_VIDEODRIVER"] = "dummy";
        all["SDL_AUDIODRIVER"] = "dummy";
        for (const auto& [name, value] : env) all[name] = value;
        std::vector<std::string> texts;
        for (const auto& [name, value] : all) texts.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (auto& t : texts) envp.push_back(t.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::string program = std::string(LISSELLE_BUILD_DIR) + "/bin/lisselle";
        std::string windowed = "--windowed";
        char* argv[] = {program.data(), windowed.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameRun() {
        if (pid_ <= 0 || status_) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

    bool started() const { return pid_ > 0; }
    std::string output() const { return fs::exists(log_) ? testsupport::readBytes(log_) : std::string(); }

    // True once `text` shows in the output, within `limit`; false at once if the game ended.
    bool waitForOutput(const std::string& text, std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (output().find(text) != std::string::npos) return true;
            if (exitedWithin(0ms)) return output().find(text) != std::string::npos;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    // The exit code once the game has ended within `limit` (-1 when a signal ended it).
    std::optional<int> exitedWithin(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!status_) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
            std::this_thread::sleep_for(10ms);
        }
        return status_;
    }

    void signal(int sig) const { ::kill(pid_, sig); }

private:
    std::string log_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Every name in the folder and below it.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

class GameProcess : public ::testing::Test {
protected:
    void SetUp() override {
        // The save folder is found anew in each test (the statics guard forgets it afterwards).
        ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    }
    void TearDown() override {
        SaveFolder::release();
        if (oldDataHome)
            ::setenv("XDG_DATA_HOME", oldDataHome->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

    std::map<std::string, std::string> env() const { return {{"XDG_DATA_HOME", data.path().string()}}; }
    fs::path saves() const { return data.path() / BuildSettings::appIdentity(); }

    std::optional<std::string> oldDataHome = [] {
        const char* v = std::getenv("XDG_DATA_HOME");
        return v ? std::optional<std::string>(v) : std::nullopt;
    }();
    testsupport::TempDir data;
    testsupport::TempDir logs;
};

// While one game runs on a save folder, a second start there says so and ends at once, leaving
// every file of the folder as it was.
TEST_F(GameProcess, SecondStartOnTheSameSaveFolderSaysSoAndTouchesNothing) {
    ASSERT_EQ(SaveFolder::claim(), SaveFolder::Claim::Ours);  // this test is the running game
    const auto before = filesIn(saves());

    GameRun second(env(), logs.file("second.log"));
    ASSERT_TRUE(second.started());
    const auto code = second.exitedWithin(15s);
    ASSERT_TRUE(code.has_value()) << "the second game kept running:\n" << second.output();
    EXPECT_EQ(*code, 1);
    EXPECT_NE(second.output().find("already running"), std::string::npos) << second.output();
    EXPECT_NE(second.output().find(saves().string()), std::string::npos) << second.output();
    EXPECT_EQ(filesIn(saves()), before);

    // Once the first game has gone, a game starts there again.
    SaveFolder::release();
    GameRun third(env(), logs.file("third.log"));
    EXPECT_FALSE(third.exitedWithin(3s).has_value()) << third.output();
    third.signal(SIGTERM);
    EXPECT_TRUE(third.exitedWithin(10s).has_value());
}

// Another process holds the store's lock for good: the game still reaches its top menu, plays on
// without touching the store, and ends promptly on SIGTERM.
TEST_F(GameProcess, StoreLockedElsewhereNeitherFreezesTheStartNorOutlivesSigterm) {
    fs::create_directories(saves());
    plat::FileLock elsewhere((saves() / "progress.store.lock").string());
    ASSERT_TRUE(elsewhere.held());

    GameRun game(env(), logs.file("game.log"));
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.waitForOutput("Game: top menu shown", 90s)) << game.output();
    EXPECT_NE(game.output().find("could not be read just now"), std::string::npos) << game.output();
    EXPECT_FALSE(fs::exists(saves() / "progress.store"));

    const auto asked = std::chrono::steady_clock::now();
    game.signal(SIGTERM);
    const auto code = game.exitedWithin(10s);
    ASSERT_TRUE(code.has_value()) << "SIGTERM did not end the game:\n" << game.output();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 5s);
    EXPECT_FALSE(fs::exists(saves() / "progress.store"));
}

}  // namespace
