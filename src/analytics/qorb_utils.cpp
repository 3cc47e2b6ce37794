/*
 * Reads the device's advertising id through Java and fetches the list of test devices from a
 * spreadsheet. The request and the parsing run on a worker, and the finished list is posted to the
 * main thread. A failed request or an unreadable answer ends as a log line and an empty list, with
 * the key cut out of the logged text.
 */
#include "analytics/qorb_utils.h"

#include <memory>

#include "engine/assets/json.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/process_state.h"
#include "remote/vantrel_logger.h"
#include "services/java_bridge.h"

namespace VantrelSDK::Runtime::Analytics::QorbUtils {
namespace {

// A service may quote the request in its answer.
std::string WithoutKey(std::string text, const std::string& apiKey) {
    // An empty key is found at position 0 and erasing it removes nothing, so the loop below would
    // never end.
    if (apiKey.empty()) return text;
    // Each search starts from the front, so a key that forms as its neighbours close up goes too:
    // with the key "ab", "aabb" becomes "ab" and then "".
    for (std::size_t at; (at = text.find(apiKey)) != text.npos;) text.erase(at, apiKey.size());
    return text;
}

std::vector<std::string> ReadTestDevices(const HttpResponse& response, const std::string& apiKey) {
    std::vector<std::string> ids;
    try {
        if (!response.Succeeded()) throw std::runtime_error(response.error);
        VantrelLogger::LogColor("green", "is test device " + WithoutKey(response.body, apiKey));
        const auto sheet = Json::Parse(response.body).As<SpreadSheetData>();
        if (!sheet.values) throw JsonError("the answer has no values");
        for (const auto& row : *sheet.values) {
            // An empty row has no front to read.
            if (!row.empty()) ids.push_back(row.front());
        }
    } catch (const std::exception& error) {
        Log::Error("Failed to fetch test devices: {}", WithoutKey(error.what(), apiKey));
    }
    return ids;
}

}  // namespace

std::string GetGoogleAdvertisingId() {
    if (Device::IsEditor()) return "";
    return Java::Class("com.google.android.gms.ads.identifier.AdvertisingIdClient")
        .Call<JavaObject>("getAdvertisingIdInfo", Java::CurrentActivity())
        .Call<std::string>("getId");
}

void GetTestDevices(const TestDeviceSettings& settings,
                    std::function<void(const std::vector<std::string>&)> done) {
    if (settings.serviceAddress.empty()) return MainThread::Post([done] { done({}); });

    // An engine joins its workers as it ends, so each engine asks on a worker of its own.
    static Fresh<std::shared_ptr<Worker>> worker;
    if (!*worker) worker = std::make_shared<Worker>();
    (*worker)->Post([settings, done] {
        const HttpResponse response =
            Http::Send({.url = settings.serviceAddress + "/v4/spreadsheets/" + settings.spreadsheetId +
                               "/values/A1:A100?key=" + settings.apiKey});
        // The capture is filled before Post runs, so the parsing happens on this worker.
        MainThread::Post([done, ids = ReadTestDevices(response, settings.apiKey)] { done(ids); });
    });
}

}  // namespace VantrelSDK::Runtime::Analytics::QorbUtils
