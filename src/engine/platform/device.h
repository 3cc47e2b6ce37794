#pragma once

#include <functional>
#include <string>

// What the game knows of the machine it runs on.
namespace Device {

// The user's own data folder for this game. Throws when there is none to be had.
std::string DefaultDataFolder();
// Makes the folder if need be and reads or makes the identifier in it. Throws when the folder is unusable.
void Open(const std::string& dataFolder, bool editor);

// Whoever names and scrambles files with the identifier tells how many of those in the data folder read as
// sound under one. Where the two copies differ, or are both damaged, what they and what was set aside from
// them still hold is weighed by it. At static initialisation:
//     const Device::IdWitness savesWitness(CountSoundSaves);
struct IdWitness {
    explicit IdWitness(std::function<int(const std::string& id)> count);
};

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
