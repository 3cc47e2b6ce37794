#pragma once

#include <functional>
#include <optional>
#include <string>

// What a service answers when it is asked for an id or a token.
struct TextAnswer {
    std::string text;
    // Set when the request failed.
    std::optional<std::string> error;
};

// Called on the main thread.
using TextHandler = std::function<void(const TextAnswer&)>;
