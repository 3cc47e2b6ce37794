/*
 * Works out which day's gift is due, paints a cell for each day, and on a claim grants the gifts
 * and records their days. GameData keeps the day counter, the claimed days and the claim flag
 * between openings, and currentDay is a working copy of the counter. The close button and the
 * timer that a claim starts both end in EventEndAnimClosePopup.
 */
#include "game/popups/daily_reward.h"

#include <algorithm>

#include "core/count_up.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/config/game_config.h"
#include "game/config/unlock_lists.h"
#include "game/popups/setting_popup.h"
#include "player/game_data.h"

namespace {

constexpr int kLastDay = 6;
constexpr float kSecondsToAdmire = 2;
constexpr std::string_view kCloseCall = "EventEndAnimClosePopup";

bool IsClaimed(int day) {
    return std::ranges::count(GameData::Instance()->ListClaimReward(), day) > 0;
}

}  // namespace

void ItemDaily::Init(const DataRewardItem& data) {
    imgItem->SetSprite(data.imgItem);
    id = data.ID;
    state = data.stateUnlock;
    objTick->SetActive(false);
}

void ItemDaily::ShowClaimed(bool claimed) {
    objTick->SetActive(claimed);
    panel->SetActive(claimed);
}

bool DailyReward::IsWeekClaimed() {
    return IsClaimed(kLastDay);
}

void DailyReward::OnStart() {
    currentDay = GameData::Instance()->DayDailyReward();
    Log::Info("currentday{}", currentDay);
    btnClaim->onClick.Add(this, &DailyReward::OnClickBtnClaim);
    btnClose->onClick.Add(this, &DailyReward::OnClickBtnClose);

    // A day waits for its claim, however often the player looks at it.
    const bool due = !GameData::IsClaimDay();
    // The counter moves on from 0, or once its day has been claimed. After day 6 it steps to 7,
    // which cannot be claimed, so it rests there with the button off.
    if (due && (currentDay == 0 || IsClaimed(currentDay))) {
        currentDay = CountUp(currentDay);
        GameData::Instance()->ChangeDayDailyReward(currentDay);
    }
    btnClaim->SetInteractable(due && currentDay <= kLastDay);

    data = GameConfig::Instance()->dataReward;
    ShowDays();
}

void DailyReward::ShowDays() {
    const std::vector<int>& claimed = GameData::Instance()->ListClaimReward();
    for (int day = 0; day < std::ssize(data.data); ++day) {
        ItemDaily& cell = *itemdaily.at(day);
        cell.Init(data.data[day]);
        // The last entry is taken as the highest claimed day, so claims must add days in ascending
        // order. With 1 last and currentDay 2, days 0 and 1 are ticked, 2 is due and the rest are
        // locked.
        if (!claimed.empty() && day <= claimed.back()) {
            cell.doneClaim();
        } else if (day <= currentDay) {
            cell.Claim();
        } else {
            cell.Lock();
        }
    }
}

void DailyReward::OnClickBtnClaim() {
    GameData::SetTimeLoginDailyReward(Calendar::Now());
    GameData::SetIsClaimDay(true);
    btnClaim->SetInteractable(false);
    CallAfter(kCloseCall, kSecondsToAdmire, [this] { EventEndAnimClosePopup(); });

    // A gift before its day is marked, so that a crash in between can only grant it twice.
    for (int day = 0; day <= currentDay && day < std::ssize(itemdaily); ++day) {
        itemdaily[day]->doneClaim();
        const DataRewardItem& gift = data.data.at(day);
        UnlockLists::Add(gift.type, gift.stateUnlock, gift.ID);
        GameData::Instance()->AddListClaimReward(day);
    }
}

void DailyReward::EventEndAnimClosePopup() {
    // After a claim the timer may still be pending when the player closes by hand, and it would
    // pop a second time.
    CancelCall(kCloseCall);
    Pop();
    SettingPopup::AnnounceClosed();
}
