#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/routine/calendar.h"

// Remote key to the text of its value.
using RemoteValues = std::map<std::string, std::string>;

struct FetchResult {
    enum class End { Completed, Canceled, Faulted };
    enum class Status { Success, Pending, Throttled, Error, OtherFailure };

    // How the request ended, and why if it faulted.
    End end = End::Completed;
    std::string error;
    // What the service says of its last fetch.
    Status status = Status::Success;
    DateTime fetchTime;
    DateTime throttledUntil;
};

// Values by key that the game's makers can change after release. Fetch is for the main thread; any thread
// may call the rest. Answers come on a worker thread, which ends before the service does.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // Asks the server, however recent the last fetch is.
    virtual void Fetch(std::function<void(const FetchResult&)> done) = 0;
    // Makes the fetched values the current ones, for this run and the next.
    virtual void Activate() = 0;
    // Adds to the in-app defaults.
    virtual void SetDefaults(RemoteValues defaults, std::function<void()> done) = 0;
    // The activated value, else the default, else the empty text.
    virtual std::string GetText(const std::string& key) const = 0;
};
