#pragma once

#include "engine/routine/threads.h"
#include "services/local/java/host_object.h"
#include "services/local/test_ads/test_ad.h"

// Calls a client's NativeAdCallback on the library's thread.
struct LibraryReporter {
    void operator()(const char* callback, JavaArgs args = {}) const {
        thread->Post(
            [proxy = proxy, callback, args = std::move(args)] { proxy.Peer().Call(callback, args); });
    }

    std::shared_ptr<Worker> thread;
    JavaObject proxy;
};

// What the library's four ad classes share: a test ad whose reports go to the client, `hide` and `destroy`.
class LibraryAd : public HostObject {
public:
    ~LibraryAd() override;

protected:
    LibraryAd(TestAdFormat format, LibraryReporter reporter, const char* closedCallback);

    void Load(const std::string& adUnitId);
    template <class Change>
    void ChangeLayout(Change change) {
        TestAdLayout layout = ad_->Layout();
        change(layout);
        ad_->SetLayout(layout);
    }

    LibraryReporter report_;
    // The last handle to this object may go on the library's thread, so the ad's callbacks never capture it.
    std::shared_ptr<TestAd> ad_;
    std::string adUnitId_;
};
