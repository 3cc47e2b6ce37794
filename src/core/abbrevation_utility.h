#pragma once

#include <cstdint>
#include <string>

// Numbers and times as short texts.
namespace AbbrevationUtility {

// One decimal, never rounded up: 1999 gives "1.9K".
std::string AbbreviateNumber(int number);
// "1.234.567"
std::string FormatNumber3WithDot(std::int64_t number);
// Halves go to the even neighbour.
float RoundToFloatDecimal(float value, int decimalValue);

// "01:02:05"
std::string AbbrevationTimeHMS(float time);
// Leaves the hours out below one hour.
std::string AbbrevationTimeAuto(float time);
// "1W 1D 1H 1M 1S", without the units that are 0.
std::string AbbreviateTimeWeekToSecond(float seconds);
// "1D 1H 1M " or, below one day, "1H 1M 1s".
std::string AbbreviateTimeDayToMinus(float seconds);

std::int64_t GetUnixTime();

}  // namespace AbbrevationUtility
