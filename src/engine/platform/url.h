#pragma once

#include <string>
#include <string_view>
#include <vector>

// Hands an http, https or market address to the system's browser or store. Anything else is logged and
// refused, since addresses come from remote data.
bool OpenUrl(const std::string& url);

// Percent-encodes everything but letters, digits and -._~, for one path segment or query value.
std::string EscapeUrl(std::string_view text);

// Until this is switched on, as only the windowed game does, OpenUrl just notes the address in OpenedUrls,
// which each engine starts empty.
void SetUrlsLaunch(bool launch);
const std::vector<std::string>& OpenedUrls();
