#pragma once

#include <vector>

#include "game/config/data_lock.h"
#include "kit/screens/base_ui.h"

class Button;
class Image;

// One day of the calendar.
class ItemDaily : public Component {
public:
    void Init(const DataRewardItem& data);
    void doneClaim() { ShowClaimed(true); }
    // A day that is due looks like one that is still to come.
    void Claim() { ShowClaimed(false); }
    void Lock() { ShowClaimed(false); }

    Ref<Image> imgItem;
    Ref<Object> objTick;
    Ref<Object> panel;
    int id = 0;
    StateUnlock state = StateUnlock::Nomal;

private:
    void ShowClaimed(bool claimed);
};

// A week of gifts for the Mix screen. A claim grants every day up to the current one, so the first, which
// moves the counter from 0 to 1, brings two.
class DailyReward : public BaseUI {
public:
    // Nothing starts a second week.
    static bool IsWeekClaimed();

    void OnClickBtnClaim();
    void OnClickBtnClose() { EventEndAnimClosePopup(); }
    void EventEndAnimClosePopup();

    void OnStart() override;

    std::vector<Ref<ItemDaily>> itemdaily;
    Ref<Button> btnClaim;
    Ref<Button> btnClose;

private:
    void ShowDays();

    DataDailyReward data;
    int currentDay = 0;
};
