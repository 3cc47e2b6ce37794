#pragma once

#include "ads/promotion/moregame_infor.h"
#include "engine/scene/template.h"

class Button;
class Image;
class ScrollView;

// One icon of the strip.
class MoregameScrollSlotController : public Component {
public:
    void Init(const MoregameInfor& info);

    void OnStart() override;

    Ref<Image> iconImage;
    Ref<Button> slotButton;

private:
    MoregameInfor info;
};

// The victory screen's strip of our other games: those whose icons have arrived by the time it opens. It
// hides when there are none.
class MoregameScrollController : public Component {
public:
    // Scrolls that slot to the start of the view.
    void SnapTo(const Transform& target);

    void OnStart() override;

    Ref<ScrollView> scrollRect;
    Ref<Transform> contentRect;
    Template moreGameSlotTemplate;

private:
    void AddSlots();

    std::vector<MoregameInfor> moregameInfos;
    std::vector<Ref<MoregameScrollSlotController>> listMoregameScrollSlotControl;
};
