#pragma once

#include <string>

// The toolbox's questions about the device and the network.
namespace Vantrel::Utility {

// Each part of the version weighs ten times the next: "1.2.3" gives 123.
int GetVersionNumber();
const std::string& GetUDID();
// The data folder, with a closing slash.
const std::string& GetSavePath();

constexpr bool IsAndroid() {
    return true;
}
constexpr bool IsIOS() {
    return false;
}
bool IsAppInstalled(const std::string& bundleID);

bool IsInternetAvailable();
bool HasInternet();
// Asks at most once in three seconds.
bool DelayHasInternet();
// The first IPv4 address of the device's own host name; empty when it has none.
std::string GetLocalIPAddress();

// The scheme and host of the spreadsheet service.
inline std::string spreadsheetAddress = "https://docs.google.com";
// Waits for the answer. Empty unless that is a success.
std::string GetGoogleSheetCSVData(std::string_view fileId, std::string_view sheetId);

}  // namespace Vantrel::Utility

namespace Utility = Vantrel::Utility;
