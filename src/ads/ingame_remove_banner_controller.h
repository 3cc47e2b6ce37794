#pragma once

#include "core/event_dispatcher.h"
#include "core/singleton.h"

class Button;

// A panel that sits on top of the banner while there is one.
class IngameRemoveBannerController : public SingletonComponent<IngameRemoveBannerController> {
public:
    Ref<Button> removeBannerBtn;
    Ref<Object> mainBannerPanelObj;
    Ref<Transform> childRectTrans;

    void ActiveMainBannerPanel(bool value);
    void ActiveRemoveBannerBtn(bool value);
    // The game sells nothing yet.
    void RemoveBannerBtnClick() {}

    void OnStart() override;
    void OnDestroy() override;

private:
    void BannerShowingEventRegisterListener(Component*, const EventParams&);
};
