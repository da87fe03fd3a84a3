/*
 * Finds the save folder once and keeps the answer, and holds a lock file in it while the game
 * runs. claim() builds on path() and keeps the lock in a static slot until release().
 */
#include "utils/SaveFolder.h"

#include "platform/app/Statics.h"
#include "platform/app/Trace.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/FileLock.h"
#include "platform/store/PrefFolder.h"
#include "utils/BuildSettings.h"

#include <memory>
#include <optional>

namespace {

// No value means not looked up yet; an empty string means looked up and not found, so the search
// and its trace line are not repeated.
std::optional<std::string>& found() {
    static std::optional<std::string> folder;
    return folder;
}

std::shared_ptr<plat::FileLock>& mark() {
    static std::shared_ptr<plat::FileLock> lock;
    return lock;
}

[[maybe_unused]] const bool kEnrolled = plat::Statics::enrolValues(found(), mark());

}  // namespace

std::string SaveFolder::path() {
    if (!found()) {
        found() = plat::PrefFolder::get("", BuildSettings::appIdentity());
        if (found()->empty()) plat::trace("SaveFolder: no user data folder; this session plays without saving");
    }
    return *found();
}

SaveFolder::Claim SaveFolder::claim() {
    // A repeated claim succeeds here without opening a second lock on the same file.
    if (mark()) return Claim::Ours;
    const std::string folder = path();
    if (folder.empty()) return Claim::NoFolder;
    auto lock = std::make_shared<plat::FileLock>(plat::AtomicFile::join(folder, kMarkName));
    switch (lock->state()) {
    // Only a held lock moves into the slot; in the other cases the local pointer is its last owner
    // and destroys it on return.
    case plat::FileLock::State::Held: mark() = std::move(lock); return Claim::Ours;
    case plat::FileLock::State::Busy: return Claim::InUse;
    case plat::FileLock::State::Failed: break;
    }
    plat::trace("SaveFolder: cannot mark " + folder + " as in use by this game");
    return Claim::Unmarked;
}

void SaveFolder::release() { mark().reset(); }
