#pragma once

#include <mutex>
#include <optional>

#include "engine/routine/threads.h"
#include "services/local/stand_in_settings.h"
#include "services/remote_config_service.h"

// Fetches from the services file, or from the address that it gives. What is activated is kept in
// remote-config.json.
class LocalRemoteConfig : public RemoteConfigService {
public:
    explicit LocalRemoteConfig(const StandInSettings& settings);

    void Fetch(std::function<void(const FetchResult&)> done) override;
    void Activate() override;
    void SetDefaults(RemoteValues defaults, std::function<void()> done) override;
    std::string GetText(const std::string& key) const override;

private:
    RemoteValues Download() const;

    const Json served_;
    const std::string url_;
    const std::string path_;

    mutable std::mutex mutex_;
    std::optional<RemoteValues> fetched_;
    RemoteValues activated_;
    RemoteValues defaults_;
    Worker worker_;  // last, so that it is joined first
};
