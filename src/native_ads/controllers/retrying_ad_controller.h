#pragma once

#include "engine/scene/component.h"
#include "native_ads/controllers/controller_support.h"

// Keeps one ad of a kind. A failed load is retried after 1, 3, 5... seconds and reported once, at the end.
template <class Ad>
class RetryingAdController : public Component {
public:
    void Load() { Load(0); }

    int MaxRetries = 3;

protected:
    enum class Loads { OneAtATime, SideBySide };

    RetryingAdController(Loads loads, const char* noAdText) : loads_(loads), noAdText_(noAdText) {}

    // Logs what is missing when it answers false.
    virtual bool CheckIds() const = 0;
    virtual void StartLoad(const AdLoadCallback<Ad>& done) = 0;
    // Stores the ad and reports it.
    virtual void Adopt(const std::shared_ptr<Ad>& ad) = 0;
    virtual void ReportLoadFailed(const std::string& text) = 0;

    // Shows the ad now or, when there is none, the one that it loads for the purpose.
    void ShowOrLoad(std::shared_ptr<Ad> ad, Callback<Ad&> show) {
        if (ad) return show(*ad);
        onLoaded_.Add(std::move(show));
        Load();
    }
    void DropPendingShows() { onLoaded_.Clear(); }

private:
    static constexpr std::string_view kRetry = "Retry";

    void Load(int retryCount) {
        if ((_isAdLoading && loads_ == Loads::OneAtATime) || !CheckIds()) return;
        _isAdLoading = true;
        LoadForController<Ad>(
            *this, slot_, [this](const AdLoadCallback<Ad>& done) { StartLoad(done); },
            [this](const std::shared_ptr<Ad>& ad) { HandleLoaded(ad); },
            [this, retryCount](const LoadFailure& failure) { HandleLoadFailed(retryCount, failure); });
    }

    void HandleLoaded(const std::shared_ptr<Ad>& ad) {
        _isAdLoading = false;
        StopRoutine(kRetry);
        Adopt(ad);
        onLoaded_.Run(*ad);
    }

    void HandleLoadFailed(int retryCount, const LoadFailure& failure) {
        _isAdLoading = false;
        if (retryCount < MaxRetries) {
            StartRoutine(kRetry, Retry(retryCount));
        } else {
            ReportLoadFailed(failure.kind == LoadFailure::Kind::NoAd ? noAdText_ : failure.fullText);
        }
    }

    Routine Retry(int retryCount) {
        co_await Seconds(2.f * retryCount + 1);
        Load(retryCount + 1);
    }

    Loads loads_;
    const char* noAdText_;
    bool _isAdLoading = false;
    OnceList<Ad&> onLoaded_;
    AdLoad::Slot slot_;
};
