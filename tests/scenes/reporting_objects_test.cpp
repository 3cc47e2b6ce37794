/*
 * Starts the objects that report to analytics and fetch remote settings, with one of the shipped
 * service files, and checks what they make of it. Launch relaunches the engine, adds the objects
 * under the kept root and keeps a copy of the default values they announce. The tests then compare
 * the settings as read with the shipped records.
 */
#include "scenes/kept/reporting_objects.h"

#include "analytics/apps_flyer_initializer.h"
#include "analytics/init_sdk.h"
#include "analytics/tracking_manager.h"
#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "remote/firebase_remote.h"
#include "remote/vantrel_settings.h"
#include "support/reports.h"
#include "support/stand_in_test.h"

namespace {

class ReportingObjectsTest : public StandInTest {
protected:
    FirebaseRemote& Launch(const char* servicesFile) {
        Relaunch(Files::Read(Resources::Path(servicesFile)));
        Scenes::KeptRoot().AddChild("Kept", AddReportingObjects);
        // Subscribes before any time runs, so that the announcement of the defaults is not missed;
        // the copy outlives the event.
        FirebaseRemote::OnSetDefault.Add(Scenes::KeptRoot(), [this](RemoteValues& all) { defaults = all; });
        RunSeconds(1);
        EXPECT_TRUE(FirebaseRemote::IsFirebaseGetDataCompleted());
        // Counts cannot be negative, so a sum of 0 means neither an error nor a warning was
        // logged.
        EXPECT_EQ(Logged(Log::Level::Error, "") + Logged(Log::Level::Warning, ""), 0);
        return *FirebaseRemote::Instance();
    }

    RemoteValues defaults;
};

TEST_F(ReportingObjectsTest, TheShippedSettingsStartEverythingAndKeepAdsOutOfTheWay) {
    const FirebaseRemote& remote = Launch("services/default.json");
    EXPECT_NE(*InitSDK::firebaseAppInstanceId, "");
    // The id is handed on to two other components, which must hold the same one as its source.
    EXPECT_EQ(*Vantrel::Analytics::TrackingManager::firebaseAppInstanceId, *InitSDK::firebaseAppInstanceId);
    EXPECT_EQ(*VantrelSDK::Runtime::Analytics::Adapters::AppsFlyerInitializer::firebaseAppInstanceId,
              *InitSDK::firebaseAppInstanceId);
    EXPECT_EQ(Reports().Property("session"), "1");
    EXPECT_TRUE(Reports().Property("attribution_id"));
    EXPECT_EQ(VantrelSettings::LoadInstance()->mediationType, MediationType::Admob);

    EXPECT_GT(remote.GetApiInfor().LevelStartShowInter, 1);
    // Once the stage's automatic banner has fired, the stage offers no rate prompt.
    EXPECT_TRUE(remote.GetRateConfig().CanShow);
    EXPECT_LE(remote.GetShowAdConfig().TimeAutoShowInterGameBeat, 0);
}

// A misspelt member or a value of the wrong type would be dropped without a word.
TEST_F(ReportingObjectsTest, EveryShippedRemoteValueFitsItsRecord) {
    FirebaseRemote& remote = Launch("services/all-ads.json");
    EXPECT_EQ(remote.GetApiInfor().LevelStartShowInter, 0);
    ASSERT_FALSE(defaults.empty());

    const Json& served = Services::Get<StandInSettings>().remoteConfig;
    for (const Json& records : {Resources::Load<Json>("RemoteDefaults"), served}) {
        for (const auto& [key, record] : records.AsMembers()) {
            const auto pushed = defaults.find(key);
            if (pushed == defaults.end()) continue;  // a key that another component reads
            // Reading the record alone shows a wrong type as an exception, reported under its key.
            EXPECT_NO_THROW(remote.SetDefaultRecords(Json::Members{{key, record}})) << key;
            // The announced text holds the record's known members, so a misspelt name from the
            // file is not found in it.
            const Json whole = Json::Parse(pushed->second);
            for (const auto& member : record.AsMembers())
                EXPECT_TRUE(whole.Find(member.first)) << member.first;
        }
    }
}

}  // namespace
