#include "core/utility_device.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/process_state.h"
#include "engine/routine/time.h"
#include "services/java_bridge.h"

namespace Vantrel::Utility {
namespace {

constexpr double kInternetCheckSeconds = 3;

Fresh<int> sVersionNumber{-1};
// Each start may open another data folder.
Fresh<std::string> sDeviceUDID{};
Fresh<std::string> sSavePath{};
// Each engine's clock starts at 0, so the answer of the last one would be taken for a fresh one.
Fresh<bool> sLastInternetState{true};
Fresh<double> sLastInternetCheckTime{-999.0};

}  // namespace

int GetVersionNumber() {
    if (sVersionNumber >= 0) return sVersionNumber;
    int number = 0;
    std::istringstream version(Device::AppVersion());
    for (std::string part; std::getline(version, part, '.');) number = number * 10 + std::stoi(part);
    return sVersionNumber = number;
}

const std::string& GetUDID() {
    if (sDeviceUDID->empty()) sDeviceUDID = Device::UniqueId();
    return sDeviceUDID;
}

const std::string& GetSavePath() {
    if (sSavePath->empty()) sSavePath = Device::DataFolder() + "/";
    return sSavePath;
}

bool IsAppInstalled(const std::string& bundleID) {
    if (Device::IsEditor()) return false;
    try {
        const auto packageManager = Java::CurrentActivity().Call<JavaObject>("getPackageManager");
        Log::Info(" ********LaunchOtherApp {}", bundleID);
        if (packageManager.Call<JavaObject>("getLaunchIntentForPackage", bundleID)) {
            Log::Info("**** exist {}", bundleID);
            return true;
        }
    } catch (const JavaException& error) {
        Log::Info("exception{}", error.what());
    }
    Log::Info("********* null {}", bundleID);
    return false;
}

bool IsInternetAvailable() {
    return Device::NetworkReachable();
}

bool HasInternet() {
    return Device::NetworkReachable();
}

bool DelayHasInternet() {
    if (std::abs(Time::FixedUnscaledNow() - sLastInternetCheckTime) >= kInternetCheckSeconds) {
        sLastInternetCheckTime = Time::FixedUnscaledNow();
        sLastInternetState = HasInternet();
    }
    return sLastInternetState;
}

std::string GetLocalIPAddress() {
    char host[256] = {};
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (gethostname(host, sizeof host - 1) != 0 || getaddrinfo(host, nullptr, &wanted, &found) != 0)
        return "";
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, freeaddrinfo);

    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
    return text;
}

std::string GetGoogleSheetCSVData(std::string_view fileId, std::string_view sheetId) {
    HttpRequest request;
    request.url =
        spreadsheetAddress + fmt::format("/spreadsheets/d/{0}/export?format=csv&gid={1}", fileId, sheetId);
    request.headers = {{"Accept", "text/csv"}};
    const HttpResponse response = Http::Send(request);
    if (!response.Succeeded() && response.result != HttpResponse::Result::ProtocolError)
        Log::Error("{}", response.error);
    return response.Succeeded() && response.status == 200 ? response.body : "";
}

}  // namespace Vantrel::Utility
