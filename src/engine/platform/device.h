#pragma once

#include <functional>
#include <string>
#include <vector>

// What the game knows of the machine it runs on.
namespace Device {

// The user's own data folder for this game. Throws when there is none to be had.
std::string DefaultDataFolder();
// How the files that an identifier names in the data folder read under it.
struct SavesUnder {
    int sound = 0;
    // They stand there, and may well be sound, but cannot be read at this start.
    int unread = 0;
};

// Whoever names and scrambles files with the identifier. Where the two copies differ, or are both damaged,
// what they and what was set aside from them still hold is weighed by it; when none of those is the one that
// the files read under, the files' own names tell which it was.
struct IdWitness {
    std::function<SavesUnder(const std::string& id)> weigh;
    // The identifiers that the names of the files in the data folder were made with, whatever they hold.
    std::function<std::vector<std::string>()> namedBy;
};

// Makes the folder if need be and reads or makes the identifier in it. Throws when the folder is unusable.
// Without a witness, the first copy's identifier is taken when the copies differ.
void Open(const std::string& dataFolder, bool editor, const IdWitness& witness = {});
// False for a run whose identifier could not be settled, since what would settle it cannot be read at this
// start: it plays what can be read, or the defaults, and writes nothing of the player's into the folder.
// The next start reads again.
bool Settled();

// Without a closing slash.
const std::string& DataFolder();
// Never empty.
const std::string& UniqueId();
std::string AppVersion();
// The game takes either its desktop-editor paths or those of an Android phone.
bool IsEditor();

// Any thread may ask.
bool NetworkReachable();
void SetNetworkReachable(bool reachable);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Device
