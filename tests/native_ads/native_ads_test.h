#pragma once

#include <cmath>
#include <set>

#include "engine/routine/time.h"
#include "native_ads/native_mobile_ads.h"
#include "services/local/java/local_java_host.h"
#include "support/test_ad_fixture.h"

// The local host, listened in on. It notes the calls on the library's ads and on request builders.
class TappedHost : public LocalJavaHost {
public:
    struct Call {
        std::string method;
        JavaArgs args;
        double time;  // since the start
    };

    JavaObject New(std::string_view className, const JavaArgs& args) override {
        const JavaObject made = LocalJavaHost::New(className, args);
        const bool isAd = className.ends_with("Ad") || className.ends_with("Banner");
        if (isAd) proxy = args.at(1).As<JavaObject>();
        return isAd || className.ends_with("Builder") ? MakeHostObject<Tap>(*this, made) : made;
    }

    std::vector<Call> calls;
    // These methods throw.
    std::set<std::string, std::less<>> failing;
    // The callback of the ad made last.
    JavaObject proxy;
    // The game time that the calls are told from.
    double start = 0;

private:
    struct Tap : JavaPeer {
        Tap(TappedHost& owner, JavaObject object) : host(owner), tapped(std::move(object)) {}

        JavaValue Call(std::string_view method, const JavaArgs& args) override {
            host.calls.push_back({std::string(method), args, Time::Now() - host.start});
            if (host.failing.contains(method)) throw JavaException("broken");
            return tapped.Peer().Call(method, args);
        }

        TappedHost& host;
        JavaObject tapped;
    };
};

class NativeAdsTest : public TestAdFixture {
protected:
    void SetUp() override {
        TestAdFixture::SetUp();
        Services::Provide<JavaBridge>(host);
        host->start = Time::Now();
        // As the ad manager's first frame does in the game, which is before any load.
        NativeMobileAds::RaiseAdEventsOnMainThread = true;
    }

    std::vector<JavaArgs> ArgsOf(std::string_view method) const {
        std::vector<JavaArgs> found;
        for (const auto& call : host->calls) {
            if (call.method == method) found.push_back(call.args);
        }
        return found;
    }

    // The first argument and the whole second of each call since the test began: "a@0 b@2 ".
    std::string Timeline(std::string_view method) const {
        std::string line;
        for (const auto& call : host->calls) {
            if (call.method != method) continue;
            // Sixty frames add up to a hair more or less than a second.
            const int second = static_cast<int>(std::floor(call.time + 1e-6));
            line += call.args[0].As<std::string>() + "@" + std::to_string(second) + " ";
        }
        return line;
    }

    std::shared_ptr<TappedHost> host = std::make_shared<TappedHost>();
};
