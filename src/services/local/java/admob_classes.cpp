/*
 * Plays the Java side of AdMob on the local host. DefineAdmobClasses registers constructors and
 * static methods under the names of the real classes, and the Make functions build the bundles,
 * errors and responses. Collection and Dictionary hold the data behind these objects. Members are
 * looked up by name, so a name here must match what the calling side asks for, letter by letter.
 */
#include "services/local/java/admob_classes.h"

#include "services/local/java/local_java_host.h"

namespace {

const std::string kAdapterClass = "com.google.ads.mediation.admob.AdMobAdapter";

// Serves as list, set and array.
class Collection : public HostObject, public std::enable_shared_from_this<Collection> {
public:
    explicit Collection(JavaArgs items) : items_(std::move(items)) {
        // The size is fixed here once, which holds only because the items do not change after
        // construction.
        Answer("size", static_cast<int>(items_.size()));
        Method("get", [this](int index) { return Element(index); });
        // Hands out the collection itself, as Element already lets it be read like an array. The
        // shared pointer has to be taken inside the call: in the constructor no owner exists yet,
        // and shared_from_this would throw.
        Method("toArray", [this] { return JavaObject(shared_from_this()); });
    }

    JavaValue Element(int index) override {
        const bool inside = index >= 0 && index < static_cast<int>(items_.size());
        // An index outside goes to the base, which throws. With two items, 0 and 1 are answered,
        // while -1 and 2 raise a JavaException.
        return inside ? items_[index] : JavaPeer::Element(index);
    }

private:
    JavaArgs items_;
};

// Serves as bundle and hash map, which name their accessors differently.
class Dictionary : public HostObject {
public:
    Dictionary(const std::string& put, const std::string& get, TextMap entries = {})
        : entries_(std::move(entries)) {
        Method(put, [this](const std::string& key, const std::string& value) { entries_[key] = value; });
        Method(get, [this](const std::string& key) {
            // A missing key gives Java null, which a caller that asks for text reads as empty.
            // Looking it up with square brackets instead would add the key, and keySet would then
            // list it.
            return entries_.contains(key) ? JavaValue(entries_.at(key)) : JavaValue();
        });
        Method("keySet", [this] {
            JavaArgs keys;
            // The keys are copied in the sorted order of the map, so a set already handed out does
            // not show later puts.
            for (const auto& entry : entries_) keys.emplace_back(entry.first);
            return MakeHostObject<Collection>(std::move(keys));
        });
    }

private:
    TextMap entries_;
};

// Test ads are not targeted, so it checks what it is given and keeps none of it.
JavaObject MakeRequestBuilder() {
    auto builder = std::make_shared<HostObject>();
    for (const char* name : {"addKeyword", "setRequestAgent"})
        builder->Method(name, [](const std::string&) {});
    for (const char* name : {"addNetworkExtrasBundle", "addCustomEventExtrasBundle"}) {
        builder->Method(name, [](const JavaObject& /*adapterClass*/, const JavaObject& bundle) {
            // The cast is made for its check alone, and its result is dropped. Bundles and hash
            // maps are both Dictionaries here.
            HostCast<Dictionary>(bundle);
        });
    }
    // The answer is made once, so repeated calls of build on one builder return the same object.
    builder->Answer("build", MakeHostObject());
    return JavaObject(builder);
}

}  // namespace

void DefineAdmobClasses(LocalJavaHost& host) {
    host.Constructor("android.os.Bundle", [] { return MakeJavaBundle({}); });
    host.Constructor("java.util.HashMap", [] { return MakeHostObject<Dictionary>("put", "get"); });
    host.Constructor("com.google.android.gms.ads.AdRequest$Builder", MakeRequestBuilder);
    host.Define(kAdapterClass);
    host.Define("com.google.android.gms.ads.initialization.OnInitializationCompleteListener");

    // Test ads are silent and need no start.
    HostObject& mobileAds = host.Define("com.google.android.gms.ads.MobileAds");
    // The listener is accepted but not called, so nothing on this host may wait for it.
    mobileAds.Method("initialize", [](const JavaObject& /*activity*/, const JavaObject& /*listener*/) {});
    mobileAds.Method("disableMediationAdapterInitialization", [](const JavaObject& /*activity*/) {});
    mobileAds.Method("setAppVolume", [](float) {});
    mobileAds.Method("setAppMuted", [](bool) {});
}

JavaObject MakeJavaBundle(TextMap entries) {
    return MakeHostObject<Dictionary>("putString", "getString", std::move(entries));
}

JavaObject MakeJavaAdError(const AdError& error) {
    // The values are read from the error now. Empty braces stand for Java null, so a cause that
    // the error may have is not carried over.
    return MakeHostRecord({{"getCode", error.GetCode()},
                           {"getDomain", error.GetDomain()},
                           {"getMessage", error.GetMessage()},
                           {"getCause", {}},
                           {"getResponseInfo", {}},
                           {"toString", error.ToString()}});
}

JavaObject MakeJavaResponseInfo(const std::string& adUnitId) {
    const JavaObject adapter = MakeHostRecord({{"getAdapterClassName", kAdapterClass},
                                               {"getAdSourceId", "test"},
                                               {"getAdSourceName", "Test ads"},
                                               {"getAdSourceInstanceId", "test-1"},
                                               {"getAdSourceInstanceName", "Test ads 1"},
                                               {"getLatencyMillis", std::int64_t{0}},
                                               {"getCredentials", MakeJavaBundle({{"adUnitId", adUnitId}})},
                                               {"getAdError", {}},
                                               {"toString", "Test ads"}});
    // For the unit "u1" the response id is "test-u1". The same adapter is both the loaded one and
    // the single entry of the list, so the two views agree.
    return MakeHostRecord({{"getResponseId", "test-" + adUnitId},
                           {"getMediationAdapterClassName", kAdapterClass},
                           {"getResponseExtras", {}},
                           {"getLoadedAdapterResponseInfo", adapter},
                           {"getAdapterResponses", MakeHostObject<Collection>(JavaArgs{adapter})},
                           {"toString", "Test ad for " + adUnitId}});
}
