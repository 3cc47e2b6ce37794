/*
 * Picks the address a click opens; only the store page is rebuilt from GameLink.
 */
#include "ads/promotion/moregame_infor.h"

#include "ads/promotion/promotion_support.h"

std::string MoregameInfor::ClickLink() const {
    return AdjustLink.empty() ? StorePage(GameLink) : AdjustLink;
}
