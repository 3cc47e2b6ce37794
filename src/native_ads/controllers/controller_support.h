#pragma once

#include <string>
#include <vector>

#include "native_ads/ad_load.h"

// What the native-ad controllers share.

using AdUnitIds = std::vector<std::string>;

// Gives the id at the index and moves the index on. The list may have shrunk, but is not empty.
inline std::string TakeNextId(const AdUnitIds& ids, int& index) {
    const int count = static_cast<int>(ids.size());
    const int taken = index < count ? index : 0;
    index = (taken + 1) % count;
    return ids[taken];
}

// Listeners that wait for the next time something happens. Those added while it runs wait for the time after.
template <class... Args>
class OnceList {
public:
    void Add(Callback<Args...> listener) { listeners_.push_back(std::move(listener)); }
    void Clear() { listeners_.clear(); }
    OnceList Take() { return std::exchange(*this, {}); }
    void Run(Args... args) {
        for (const auto& listener : std::exchange(listeners_, {})) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

struct LoadFailure {
    enum class Kind { Error, NoAd, Threw };

    // The texts are empty when there was neither an ad nor an error.
    std::string MessageOr(const char* noAdText) const { return kind == Kind::NoAd ? noAdText : message; }

    Kind kind;
    std::string message;
    std::string fullText;
};

// Calls `start` with a load callback and sorts what comes of it, a throw included. The results arrive on the
// main thread once the ad manager has had its first frame, and not once the owner is gone. A failed client
// waits in the owner's slot for that kind.
template <class Ad, class Start, class Loaded, class Failed>
void LoadForController(const Referable& owner, const AdLoad::Slot& slot, Start start, Loaded loaded,
                       Failed failed) {
    const auto sort = [loaded, failed](std::shared_ptr<Ad> ad, const std::optional<LoadAdError>& error) {
        if (error) {
            failed(LoadFailure{LoadFailure::Kind::Error, error->GetMessage(), error->ToString()});
        } else if (ad) {
            loaded(std::move(ad));
        } else {
            failed(LoadFailure{LoadFailure::Kind::NoAd, "", ""});
        }
    };
    try {
        start(AdLoadCallback<Ad>(owner.WhileAlive(sort), slot));
    } catch (const std::exception& error) {
        failed(LoadFailure{LoadFailure::Kind::Threw, error.what(), error.what()});
    }
}
