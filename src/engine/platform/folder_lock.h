#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// One game to a data folder. Two games on one would each rewrite whole files from what they read at their
// start, and so lose what the other saved meanwhile: a game holds its folder from before anything in it is
// read until it ends. The hold is a lock on a file in the folder, which goes with the game however it ends.
class FolderLock {
public:
    // Named so that no listing of the saves, drafts or keepsakes takes it in.
    static constexpr std::string_view kName = "lock";

    // Another game holds the folder.
    class Held : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Makes the folder if need be, and checks that it can be listed and read before anything else looks
    // into it; a new one must take the lock's file, so it can be written too. Throws Held, or a
    // std::system_error that names what cannot be used. Waits for nothing: neither for the other game nor
    // for a pipe in the lock's place.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};
