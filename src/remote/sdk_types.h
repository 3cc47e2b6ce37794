#pragma once

#include <stdexcept>

namespace VantrelSDK::Runtime {

class AdsConfigController {};

namespace Core {

class RemoteConfigBaseAdapter {
public:
    virtual ~RemoteConfigBaseAdapter() = default;
    virtual void Init() = 0;
};

}  // namespace Core

namespace Exceptions {

class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("not implemented") {}
};

// For a service whose package is not in the build, and for one that the build has switched off.
class NotInstallException : public NotImplementedError {};
class NotUseException : public NotImplementedError {};

}  // namespace Exceptions
}  // namespace VantrelSDK::Runtime
