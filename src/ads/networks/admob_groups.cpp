/*
 * Chooses the group of ad units for the next interstitial or app-open load. FindGroup sorts the
 * groups into start and other, and takes the start one while isShowAppOpenOrInterStartGame is
 * unset and the format is the start ad. ShowAppOpenSplash gives that role to exactly one of the
 * two formats.
 */
#include "ads/api.h"
#include "ads/networks/admob_manager.h"
#include "engine/platform/log.h"
#include "remote/firebase_remote.h"

// The start ad has ad units of its own, which serve whichever format it is until it has loaded.

namespace {

struct GroupTexts {
    const char* emptyStart;
    const char* emptyOther;
    const char* start;
    const char* other;
    const char* fallback;
};

constexpr GroupTexts kInterstitialTexts{
    "Ad Unit Id Interstitial Start Game is Null",
    "Ad Unit Id Interstitial In Game is Null",
    "Debug InterAds: indexIdStart: ",
    "Debug InterAds: indexIngame: ",
    "Debug InterAds: indexIdStart: null -> Replace = indexIngame",
};

constexpr GroupTexts kAppOpenTexts{
    "Ad Unit Id App Open Start Game is Null",
    "Ad Unit Id App Open Resume Game is Null",
    "Debug Admob Appopen : indexIdStart: ",
    "Debug Admob Appopen : indexIdResume: ",
    "Debug Admob Appopen : indexIdStart: null -> Replace = indexIdResume",
};

// Of several groups with one placement, the last that has ids counts.
template <class Group, class Placement>
const Group* FindGroup(const std::vector<Group>& groups, Placement startPlacement, bool isStartFormat,
                       const GroupTexts& texts) {
    const Group* start = nullptr;
    const Group* other = nullptr;
    for (const Group& group : groups) {
        const bool isStart = group.placement == startPlacement;
        // A group without ids is logged and passed over, because Load reads an id from the list it
        // gets.
        if (group.adsIds.empty()) {
            Log::Error("{}", isStart ? texts.emptyStart : texts.emptyOther);
        } else {
            (isStart ? start : other) = &group;
        }
    }

    if (isStartFormat && !API::Instance()->isShowAppOpenOrInterStartGame) {
        if (start) {
            // The pointer's distance from the first element is the index, so the third group is
            // logged as 2.
            Log::Info("{}{}", texts.start, start - groups.data());
            return start;
        }
        Log::Info("{}", texts.fallback);
    }
    Log::Info("{}{}", texts.other, other ? std::to_string(other - groups.data()) : "Null");
    // Null when no other group has ids, which callers must check. The pointer leads into the
    // manager's own list and holds until that list changes.
    return other;
}

bool StartAdIsAppOpen() {
    return FirebaseRemote::Instance()->GetApiInfor().ShowAppOpenSplash;
}

}  // namespace

const AdsInterIdsGroup* AdmobManager::FindIdAdInterstitial() const {
    return FindGroup(interstitialIDs, AdPlace::start_game, !StartAdIsAppOpen(), kInterstitialTexts);
}

const AdsIdsGroup* AdmobManager::FindIdAdAppOpen() const {
    return FindGroup(appOpenAdIds, AppOpenPlacement::app_open_ads, StartAdIsAppOpen(), kAppOpenTexts);
}
