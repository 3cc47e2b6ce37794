#pragma once

#include "core/singleton.h"
#include "engine/routine/hold.h"

class Button;

// Asks for an update when the remote list of current versions lacks this one.
class NewVersionChecker : public SingletonComponent<NewVersionChecker> {
public:
    void CheckNewVersion();

    void OnStart() override { StartRoutine("WaitCheckVersion", WaitCheckVersion()); }

    Ref<Object> newVersionUpdatePopup;

private:
    Routine WaitCheckVersion();
};

// Freezes the game while it shows. A forced update never closes.
class NewVersionUpdatePopup : public Component {
public:
    void UpdateBtnClick();
    void LaterBtnClick() { GetObject().SetActive(false); }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { currentTimeScale.Release(); }

    Ref<Button> updateBtn;
    Ref<Button> laterBtn;

private:
    bool forceUpdate = false;
    Hold currentTimeScale;
};
