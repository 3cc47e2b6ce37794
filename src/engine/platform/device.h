#pragma once

#include <string>

// What the game knows of the machine it runs on.
namespace Device {

// The user's own data folder for this game. Throws when there is none to be had.
std::string DefaultDataFolder();
// Makes the folder if need be and reads or makes the identifier in it. Throws when the folder is unusable.
void Open(const std::string& dataFolder, bool editor);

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
