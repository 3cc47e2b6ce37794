#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "engine/tween/ease.h"

class Animator;

// Plays a popup's opening and closing through its animator, and blocks touches while either runs.
// AddPopupAnimation, in animations.h, sets one up.
class PopupAnimatorController : public Component {
public:
    // A rebind starts from the animator's default state.
    void OpenAnimator(bool isRebind);
    void CloseAnimator(bool isRebind);

    void SetEventStartAnimOpenPopup(Callback<> callback) { eventStartAnimOpenPopup = std::move(callback); }
    void SetEventEndAnimOpenPopup(Callback<> callback) { eventEndAnimOpenPopup = std::move(callback); }
    void SetEventStartAnimClosePopup(Callback<> callback) { eventStartAnimClosePopup = std::move(callback); }
    void SetEventEndAnimClosePopup(Callback<> callback) { eventEndAnimClosePopup = std::move(callback); }

    // For the clips' events.
    void StartEventAnimOpenPopup();
    void EndEventAnimOpenPopup();
    void StartEventAnimClosePopup();
    void EndEventAnimClosePopup();

    void SetEnableAnimator(bool value);
    void PauseAnim();
    void ResumeAnim();
    void Shake(float duration, Vec2 strength, int vibratio = 10, float randomness = 90,
               Ease easeMove = Ease::InOutQuad);

    void OnDisable() override;

    Ref<Animator> animator;
    Ref<Object> blockClickObj;
    Ref<Transform> mainContentRect;
    std::string openBool = "open";
    std::string closeBool = "close";
    // Both parameters go false when the closing has ended.
    bool changeIdleEndClose = true;

private:
    void SetParameters(bool isRebind, bool open, bool close);

    Callback<> eventStartAnimOpenPopup;
    Callback<> eventEndAnimOpenPopup;
    Callback<> eventStartAnimClosePopup;
    Callback<> eventEndAnimClosePopup;
};
