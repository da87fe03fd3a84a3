// The user's data folder the game keeps its saves in, and the mark that a running game uses it.
#pragma once
#include <string>

class SaveFolder {
public:
    // The folder, found (and made) on first use; "" when there is none. The game then plays
    // without saving: it never falls back on the folder it was started in.
    static std::string path();

    // Ours: this run now holds the folder's mark, until the process ends or release().
    // InUse: another running game holds it; this one must leave the saves alone.
    // NoFolder: there is no folder to mark. Unmarked: the mark could not be made (the saves are
    // then as unprotected as they would be without it).
    enum class Claim { Ours, InUse, NoFolder, Unmarked };
    static Claim claim();
    static void release();

    // The mark: a lock held on this file for as long as the game runs.
    static constexpr const char* kMarkName = "running.lock";
};
