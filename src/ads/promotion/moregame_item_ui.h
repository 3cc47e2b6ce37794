#pragma once

#include "ads/promotion/moregame_infor.h"
#include "engine/scene/component.h"

class Image;
class Label;

// One game in a list view. It downloads its own icon, and leads straight to the store.
class MoregameItemUi : public Component {
public:
    void LoadMoregame();
    void OnClick();
    Routine DelayGetMore();
    void ApplyMoregameInfor(const Sprite& /*texture*/, const std::string& /*gameName*/) {}

    bool UseNativeSize = false;
    bool IsFeature = false;
    bool IsLoading = false;
    Ref<Image> IconView;
    MoregameInfor Infor;
    Ref<Label> gameNameText;

private:
    std::string gameName;
};
