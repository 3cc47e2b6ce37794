/*
 * Names the game's music and sounds, and derives the beat characters from the sound names so that
 * no second list has to be kept. A character exists because a sound's name ends in BeatNormal, so
 * renaming or adding such a sound changes the character list as well.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/reflect.h"

REFLECT_ENUM(eMusicName, None, BGM);

// Saves store these by number: append only.
REFLECT_ENUM(eSoundName, None, ButtonClick, CollectCoin, CollectDiamond, Tick, Lose, Victory, SuccessReward,
             SelectItem, StepComplete, ThumpoBeatNormal, SnixBeatNormal, TikkaBeatNormal, BongleBeatNormal,
             ShushaBeatNormal, WubbBeatNormal, ParpoBeatNormal, PlonkBeatNormal, KeevaBeatNormal,
             StrummelBeatNormal, WheezelBeatNormal, NimbaBeatNormal, GlimmyBeatNormal, MarimboBeatNormal,
             TootleBeatNormal, BrassicaBeatNormal, ZippBeatNormal, OoluBeatNormal, FweetBeatNormal,
             ScatterlyBeatNormal, SpendCoin, CoinMove, EarnCoin, ThreeTwoOneGo, ClockCountdown, CorrectAnswer,
             WrongAnswer, CardShuffle, ThumpoBeatHorror, SnixBeatHorror, TikkaBeatHorror, BongleBeatHorror,
             ShushaBeatHorror, WubbBeatHorror, ParpoBeatHorror, PlonkBeatHorror, KeevaBeatHorror,
             StrummelBeatHorror, WheezelBeatHorror, NimbaBeatHorror, GlimmyBeatHorror, MarimboBeatHorror,
             TootleBeatHorror, BrassicaBeatHorror, ZippBeatHorror, OoluBeatHorror, FweetBeatHorror,
             ScatterlyBeatHorror);

// The beat characters, named as their Normal loops are above, in that order.
inline std::vector<std::string> BeatCharacterNames() {
    constexpr std::string_view kEnding = "BeatNormal";
    std::vector<std::string> names;
    // Runs in declaration order, so a Normal loop appended to the enum gets the last place and
    // earlier positions hold.
    for (const eSoundName sound : EnumValues<eSoundName>()) {
        const std::string key = EnumName(sound);
        // ThumpoBeatNormal has 16 letters and the ending 10, which leaves the first 6, Thumpo.
        // ThumpoBeatHorror fails the test, so no character is listed twice.
        if (key.ends_with(kEnding)) names.push_back(key.substr(0, key.size() - kEnding.size()));
    }
    return names;
}
