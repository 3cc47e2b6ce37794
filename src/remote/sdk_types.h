#pragma once

#include "core/not_implemented_error.h"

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

// For a service whose package is not in the build, and for one that the build has switched off.
class NotInstallException : public NotImplementedError {};
class NotUseException : public NotImplementedError {};

}  // namespace Exceptions
}  // namespace VantrelSDK::Runtime
