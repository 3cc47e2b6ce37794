#pragma once

#include <stdexcept>
#include <string>

// Something that this build or the running platform does not offer.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what = "The operation")
        : std::logic_error(what + " is not implemented") {}
};
