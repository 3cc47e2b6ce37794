#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "engine/engine.h"

// A program's arguments, taken one by one.
class Arguments {
public:
    Arguments(int count, char** values) : left_(values + 1, count - 1) {}

    bool Empty() const { return left_.empty(); }
    std::string Take();
    // Throws when the option has none.
    std::string TakeValueOf(const std::string& option);

private:
    std::span<char*> left_;
};

// The options that the game and its driver share.
struct AppOptions {
    static constexpr const char* kHelp =
        "  --data DIR       keep saves and settings there\n"
        "  --scene NAME     start as usual, then open that scene in place of Home:\n"
        "                   ModeMixMonter, GamePlayBeat, GamePlayGuessVoice or GamePlayGuessEmoji\n"
        "  --services FILE  override the set-up of the stand-in services, key by key\n"
        "  --size WxH       the window's size; 540x960 by default\n"
        "  --editor         take the desktop-editor paths instead of a phone's\n"
        "  --help           show this\n";

    // Throws on an unknown option or a bad value.
    void Read(const std::string& option, Arguments& arguments);

    EngineOptions engine;
    std::string scene;
    std::string servicesFile;
    Vec2 windowSize{540, 960};
    bool help = false;
};
