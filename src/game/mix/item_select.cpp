/*
 * Sets up a card, decides whether it is locked, and turns a tap into either a choice or a rewarded
 * video. InitData fixes the id first, then applies the configured locks, then lifts those the
 * player has already opened. The active state of objLock is the lock itself: a tap reads it to
 * pick between Choose and AskForUnlock. A choice goes to ModeMixControl, which applies it to the
 * current step.
 */
#include "game/mix/item_select.h"

#include <algorithm>

#include "ads/api.h"
#include "analytics/tracking_manager_custom.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"
#include "game/config/game_config.h"
#include "game/config/unlock_lists.h"
#include "game/mix/mode_mix_control.h"
#include "kit/audio/audio_manager.h"

namespace {

// Every theme but the classic one shares the spooky locks. They follow the items on show: a theme without
// items of its own, such as Home after a stage entered straight from there, shows the classic ones.
StateUnlock CurrentFamily() {
    const StateGame shown = ModeMixControl::Instance()->datamix.stateGame;
    return shown == StateGame::Nomal ? StateUnlock::Nomal : StateUnlock::Horror;
}

}  // namespace

void ItemSelect::OnStart() {
    btnSelect->onClick.Add(this, &ItemSelect::OnClickBtnSelect);
    PostEvent(this, EventID::CheckPlayOnly, {static_cast<Component*>(this)});
    isFinishedScale = true;
}

void ItemSelect::InitData(int idNumber, const Sprite& img, eSoundName songName) {
    id = idNumber;
    song = songName;
    imgmain->SetSprite(img);
    if (type == TypeOption::Mouth || type == TypeOption::HeadPhone || type == TypeOption::Song) {
        // The place counts from 0, so place 0 becomes id 1. This has to happen before the locks
        // are applied, as they are matched by id.
        ++id;
        imgmain->SetNativeSize();
    }
    ApplyLocks();
    checkOffLock();
}

void ItemSelect::ApplyLocks() {
    const GameConfig& config = *GameConfig::Instance();
    const DataLock& locks = CurrentFamily() == StateUnlock::Nomal ? config.dataLock : config.dataLockHorror;
    for (const DataLockItem& lock : locks.dataLock) {
        if (lock.type == type && std::ranges::count(lock.IDLock, id) > 0) objLock->SetActive(true);
    }
    for (const dataRewardLockGamePlay& lock : locks.dataLockReward) {
        if (lock.type != type || lock.id != id) continue;
        objLock->SetActive(true);
        // The day label takes the place of the lock picture. This loop runs second, so a card in
        // both lists ends up showing its day.
        imgLock->GetObject().SetActive(false);
        txtDay->SetText(lock.day);
        txtDay->GetObject().SetActive(true);
    }
}

void ItemSelect::checkOffLock() {
    if (std::ranges::count(UnlockLists::Of(type, CurrentFamily()), id) == 0) return;
    objLock->SetActive(false);
    // An opened song has its day label on; the other kinds lose theirs.
    txtDay->GetObject().SetActive(type == TypeOption::Song);
}

void ItemSelect::OnClickBtnSelect() {
    AudioManager::Instance()->Shot(eSoundName::SelectItem);
    if (objLock->ActiveSelf()) return AskForUnlock();
    Choose(true);
}

void ItemSelect::AskForUnlock() {
    // The answer may come when the player has moved on, even to another scene. The unlock is theirs anyway.
    const auto onClosed = [item = Ref(this), type = type, id = id, family = CurrentFamily()](bool success) {
        if (!success) return;
        // Recorded before the card is checked, from copies of type, id and family made at the tap,
        // so it needs neither the card nor the theme on show by then.
        UnlockLists::Add(type, family, id);
        if (type == TypeOption::Head && family == StateUnlock::Horror) Log::Info("runn");
        if (!item) return;
        item->objLock->SetActive(false);
        if (item->IsLive()) item->Choose(false);
    };
    constexpr auto kButton = TrackingManagerCustom::ButtonName::BtnAdsRewardMixMode;
    API::Instance()->ShowReward(onClosed, kButton);
    TrackingManagerCustom::TrackingGameScreenButtonClick(kButton);
}

void ItemSelect::Choose(bool hasAnim) {
    ModeMixControl::Instance()->OnClickSelect(id, song, hasAnim);
    // Must follow OnClickSelect, which takes the highlight off every card, this one included.
    btnSelect->GetObject().Get<Image>()->SetSprite(spriteSelect);
}

void ItemSelect::OffSelect() {
    btnSelect->GetObject().Get<Image>()->SetSprite(Unselect);
}

void ItemSelect::ScaleButton(Vec2 scaleSize) {
    // The flag is claimed here and given back only on completion. The sequence must therefore
    // survive a kill of all tweens, or the card would never bounce again.
    if (!std::exchange(isFinishedScale, false)) return;
    Transform& card = GetTransform();
    Tween::Sequence(card, {Tweens::Scale(card, scaleSize, 0.1f), Tweens::Scale(card, 1, 0.05f)})
        .SurviveKillAll()
        .OnComplete(*this, [this] { isFinishedScale = true; });
}
