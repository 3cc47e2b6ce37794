#pragma once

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
