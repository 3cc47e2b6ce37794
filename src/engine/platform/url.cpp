/*
 * Checks an address, then launches it through SDL or, until launching is switched on, only records
 * it. OpenUrl's true means that the address was handed over or noted, not that a page was shown.
 * EscapeUrl prepares text to be put into such an address.
 */
#include "engine/platform/url.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "engine/platform/log.h"
#include "engine/process_state.h"

namespace {

bool launches = false;
// What this app has opened: a new one has opened nothing.
Fresh<std::vector<std::string>> opened;

bool IsAllowed(std::string url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c); })) return false;
    std::ranges::transform(url, url.begin(), [](unsigned char c) { return std::tolower(c); });
    return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://");
}

}  // namespace

bool OpenUrl(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open an address that is not http, https or market");
        return false;
    }
    if (!launches) {
        opened->push_back(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open an address: {}", SDL_GetError());
        return false;
    }
    return true;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // Bytes from 128 up are escaped whatever the locale calls a letter: a UTF-8 é becomes
        // %C3%A9.
        if ((c < 128 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

void SetUrlsLaunch(bool launch) {
    launches = launch;
}

const std::vector<std::string>& OpenedUrls() {
    return opened;
}
