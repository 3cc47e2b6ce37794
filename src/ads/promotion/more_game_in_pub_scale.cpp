/*
 * Builds a list of promoted games from four parallel lists in the remote record: picture, size,
 * store link and id. WaitFirebase copies the lists once remote data is in, CreateMoreGame checks
 * that they line up, and LoadItem downloads each picture into its item. Items are shared pointers,
 * so a caller that took one early sees it filled in place when the download ends. Defaults stand
 * in for failed downloads and for indexes outside the list.
 */
#include "ads/promotion/more_game_in_pub_scale.h"

#include <algorithm>
#include <charconv>

#include "ads/promotion/promotion_support.h"
#include "engine/platform/log.h"
#include "remote/firebase_remote.h"

namespace {

// A name or a number.
std::optional<TypeSizeImgMoreGamePubScale> ParseSize(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // The number has to use up the whole text: "840x296" parses as 840 but stops at the x, so it
    // is looked up as a name instead.
    if (parsed.ec == std::errc() && parsed.ptr == end)
        return static_cast<TypeSizeImgMoreGamePubScale>(number);
    return ParseEnum<TypeSizeImgMoreGamePubScale>(text);
}

// Each kind is made for slots of that size, in which it is shown smaller.
Vec2 DrawnAt(TypeSizeImgMoreGamePubScale size) {
    return size == TypeSizeImgMoreGamePubScale::S840x296 ? Vec2{840, 296} : Vec2{928, 256};
}

}  // namespace

Routine MoreGameInPubScale::WaitFirebase() {
    co_await Until([] { return FirebaseRemote::IsFirebaseGetDataCompleted(); });
    const auto& record = FirebaseRemote::Instance()->GetMoreGameInPubScale();
    listImageLink = record.ListImageLink;
    listSizeImage = record.ListSizeImage;
    listGameLink = record.ListGameLink;
    listIdGame = record.ListIdGame;
    CreateMoreGame();
}

void MoreGameInPubScale::CreateMoreGame() {
    const auto [shortest, longest] =
        std::minmax({listImageLink.size(), listSizeImage.size(), listGameLink.size(), listIdGame.size()});
    if (shortest == 0) return;
    // Lengths of 3, 3, 2 and 3 stop here, before the clear, so an earlier list of items survives.
    if (shortest != longest) return Log::Error("Missing Link In More Game PubScale");
    listMoreGamePubScale.clear();
    for (int index = 0; index < static_cast<int>(longest); ++index) {
        // The item goes in before LoadItem, which looks it up by index.
        listMoreGamePubScale.push_back(std::make_shared<MoreGamePubScale>());
        LoadItem(index);
    }
}

void MoreGameInPubScale::LoadItem(int index) {
    const auto size = ParseSize(listSizeImage.at(index));
    // An unknown size leaves an empty item, which keeps the later indexes in step with the lists.
    if (!size) return;
    const auto item = listMoreGamePubScale.at(index);
    item->type = *size;
    FetchPicture(
        *this, listImageLink[index],
        [this, index, item](Sprite picture) {
            if (picture) {
                *item = {item->type, picture, listGameLink[index], listIdGame[index]};
            } else if (const int fallback = FindDefault(item->type); fallback >= 0) {
                *item = listDefaultMoreGamePubScale[fallback];
            }
        },
        DrawnAt(*size));
}

std::shared_ptr<const MoreGamePubScale> MoreGameInPubScale::GetMoreGamePubScale(
    int index, TypeSizeImgMoreGamePubScale typeSizeImgMoreGamePubScale) const {
    // An index in range wins whatever its size; the requested size only matters for the fallback.
    if (index >= 0 && index < std::ssize(listMoreGamePubScale)) return listMoreGamePubScale[index];
    const int fallback = FindDefault(typeSizeImgMoreGamePubScale);
    return fallback < 0 ? nullptr : std::make_shared<MoreGamePubScale>(listDefaultMoreGamePubScale[fallback]);
}

int MoreGameInPubScale::FindDefault(TypeSizeImgMoreGamePubScale type) const {
    const auto& defaults = listDefaultMoreGamePubScale;
    const auto found = std::ranges::find(defaults, type, &MoreGamePubScale::type);
    return found == defaults.end() ? -1 : static_cast<int>(found - defaults.begin());
}
