#pragma once

#include "ads/ad_types.h"
#include "ads/promotion/moregame_infor.h"
#include "engine/scene/object.h"

class Image;

// The featured game's popup. It can be closed after a few seconds.
class MoreGameFullManager : public Component {
public:
    // `action` gets true when the popup is closed.
    void ShowMoregame(Sprite sprite, AdCallback action, bool forceFirstTime = false, bool isPortrait = false);
    void ButtonCloseClick();
    void ButtonDownloadClick();

    void OnEnable() override;

    MoregameInfor Infor;
    Ref<Image> ImgLandscape;
    Ref<Image> ImgPortrait;
    Ref<Transform> contentScrollView;
    Ref<Object> closeBtn;
    Ref<Object> landscapeContent;
    Ref<Object> portraitContent;

private:
    Routine OfferClose();

    AdCallback moreGameCallBack;
};
