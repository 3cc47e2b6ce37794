/*
 * Runs the Mix screen as a walk through numbered steps. OnStart loads the theme's content, builds
 * the cards and enters step 0; a tapped card comes back through OnClickSelect, which dresses the
 * character and records the choice in typeMixModer, and Next moves on through CompleteStep. After
 * the last step the mix is saved and the win panel replaces the game. The random button drives the
 * same two methods in a loop, so its mixes are recorded and saved like hand-made ones.
 */
#include "game/mix/mode_mix_control.h"

#include <algorithm>

#include "ads/api.h"
#include "engine/routine/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/scroll_view.h"
#include "game/config/game_config.h"
#include "game/mix/body_manager.h"
#include "game/mix/current_option_select.h"
#include "game/mix/emoji_vfx_show.h"
#include "game/mix/item_select.h"
#include "game/mix/manager_mix_monter.h"
#include "game/mix/move_model.h"
#include "game/start/scene_load_manager.h"
#include "kit/screens/canvas_manager.h"
#include "player/game_data.h"
#include "remote/firebase_remote.h"

namespace {

// From what the tutorial points at to its hand.
constexpr Vec2 kHandFromCard{100, -100};
constexpr Vec2 kHandFromButton{50, -70};
constexpr float kDragHintSeconds = 3;
// Every step of every theme has the items from 1 up to this one.
constexpr int kLastRandomId = 5;

const DataMix* ContentOf(StateGame theme) {
    const GameConfig& config = *GameConfig::Instance();
    switch (theme) {
        case StateGame::Nomal: return &config.dataMixNomal;
        case StateGame::Horror: return &config.dataMixHorror;
        case StateGame::Brainrot: return &config.dataMixBrainrot;
        case StateGame::Minecraft: return &config.dataMixMinecraft;
        case StateGame::Cat: return &config.dataMixCat;
        default: return nullptr;
    }
}

bool InTutorial() {
    return !GameData::Instance()->tutNomal();
}

}  // namespace

void ModeMixControl::OnStart() {
    // A theme without content of its own gives null, and datamix then keeps what it already holds.
    if (const DataMix* content = ContentOf(GameData::stateSelect)) datamix = *content;
    btnNext->onClick.Add(this, &ModeMixControl::OnclickBtnNext);
    btnSetting->onClick.Add(this, &ModeMixControl::OnClickBtnSetting);
    btnReset->onClick.Add(this, &ModeMixControl::OnClickBtnReset);
    btnHome->onClick.Add(this, &ModeMixControl::OnClickBtnHome);
    btnRanDom->onClick.Add(this, &ModeMixControl::OnClickBtnRandom);
    InitSong();
    GoToStep(0);
    CallAfter("CheckTut", 1, [this] { CheckTut(); });
}

void ModeMixControl::InitSong() {
    for (const DataListModeMix& step : datamix.datalist) {
        const Transform* list = ListOf(step.option);
        if (!list) continue;
        const auto add = [&](int place, const Sprite& picture, eSoundName song) {
            auto& item = itemSelect.Instantiate<ItemSelect>(list->GetObject());
            // Set before InitData, which reads the type to number the card and to find its locks.
            item.type = step.option;
            item.InitData(place, picture, song);
            lsItemSpawm.emplace_back(item);
        };
        const std::vector<Sprite>& pictures = step.Pictures();
        for (int i = 0; i < std::ssize(pictures); ++i) {
            if (!step.IsSongOption()) {
                // The index in the picture list becomes the card's place. For songs the two lists
                // run in parallel, and a picture with no sound beside it gets no card.
                add(i, pictures[i], eSoundName::None);
            } else if (i < std::ssize(step.dataSong.sound)) {
                // Songs that share a picture share its id, and so its dance and its lock.
                const auto first = std::ranges::find(pictures, pictures[i]) - pictures.begin();
                // With pictures A, B, A the third song gets place 0, like the first, and InitData
                // turns both into id 1.
                add(static_cast<int>(first), pictures[i], step.dataSong.sound[i]);
            }
        }
    }
}

Transform* ModeMixControl::ListOf(TypeOption step) const {
    switch (step) {
        case TypeOption::Head: return tfSpawmHead;
        case TypeOption::Eyea: return tfSpawmEyea;
        case TypeOption::Mouth: return tfSpawmMouth;
        case TypeOption::Body: return tfSpawmBody;
        case TypeOption::HeadPhone: return tfSpawmHeadPhone;
        case TypeOption::Song: return tfSpawmSong;
    }
    return nullptr;
}

void ModeMixControl::GoToStep(int number) {
    numberSelect = number;
    // The step number is the enum's value, so the order of TypeOption is the order of the steps.
    currentType = static_cast<TypeOption>(number);
    scroll->SetContent(rectranformSelect());
    scroll->SetHorizontalNormalizedPosition(0);
}

Transform* ModeMixControl::rectranformSelect() {
    for (const TypeOption step : EnumValues<TypeOption>()) {
        // Leaves only the current step's list active.
        if (const Transform* list = ListOf(step)) list->GetObject().SetActive(step == currentType);
    }
    switch (currentType) {
        case TypeOption::Head: break;
        // Eyes, mouth and headphones become touchable in their own step, and offMove is called on
        // each when the step after it begins.
        case TypeOption::Eyea: OFFraycasttartget(true, false, false); break;
        case TypeOption::Mouth:
            OFFraycasttartget(false, true, false);
            moveEye->offMove();
            break;
        case TypeOption::Body: moveMouth->offMove(); break;
        case TypeOption::HeadPhone: OFFraycasttartget(false, false, true); break;
        case TypeOption::Song:
            // The background music gives way to the beat chosen in this step; OnClickBtnReset
            // starts it again.
            AudioManager::Instance()->PauseMusic(eMusicName::BGM);
            moveItem->offMove();
            break;
    }
    // The scroll view needs some content, so a step without a list falls back to the head's.
    return ListOf(currentType) ? ListOf(currentType) : tfSpawmHead.Get();
}

void ModeMixControl::OFFraycasttartget(bool eye, bool mouth, bool item) {
    moveEye->GetObject().Get<Graphic>()->raycastTarget = eye;
    moveMouth->GetObject().Get<Graphic>()->raycastTarget = mouth;
    moveItem->GetObject().Get<Graphic>()->raycastTarget = item;
}

void ModeMixControl::OnClickSelect(int id, eSoundName song, bool hasAnim) {
    ClearChoice();
    // Must come after ClearChoice, which disables this same button.
    btnNext->SetInteractable(true);
    // Moves the hand even while it is hidden; only CheckTut makes it visible.
    PointAt(*btnNext);
    typeMixModer.stateSelect = GameData::stateSelect;

    const auto wear = [this](int& saved, int skin, bool draggable) {
        bodyManager->StepSelect(currentType);
        bodyManager->ChangeModel(currentType, skin, GameData::stateSelect);
        // `saved` refers to a field of typeMixModer, so the skin on show and the one to be saved
        // stay the same.
        saved = skin;
        if (draggable) OntextDrag();
    };
    switch (currentType) {
        case TypeOption::Head: wear(typeMixModer.idHead, id, false); break;
        case TypeOption::Eyea: wear(typeMixModer.idEye, id, true); break;
        case TypeOption::Mouth: wear(typeMixModer.idMouth, id, true); break;
        case TypeOption::Body: wear(typeMixModer.idBody, id, false); break;
        // The headphone skins count from 2, and saved mixes store the skin's number.
        case TypeOption::HeadPhone: wear(typeMixModer.idHeadPhone, id + 1, true); break;
        case TypeOption::Song:
            ManagerMixMonter::Instance()->startBeat(song);
            bodyManager->MixSong(id);
            typeMixModer.idSong = id;
            typeMixModer.songname = song;
            break;
    }
    // Random filling and a card just unlocked by a video pass false, and get neither squash nor
    // effect.
    if (!hasAnim) return;
    bodyManager->AnimChangeModel(currentType);
    selectVFX->Play();
}

void ModeMixControl::ClearChoice() {
    btnNext->SetInteractable(false);
    for (ItemSelect* item : lsItemSpawm) item->OffSelect();
}

void ModeMixControl::OnclickBtnNext() {
    CompleteStep();
    Cheer();
}

void ModeMixControl::CompleteStep() {
    OfftxtDrag();
    btnNext->SetInteractable(false);
    if (InTutorial()) {
        // Finishing any step puts the hand away and gives back the random button that CheckTut
        // disabled.
        objtutStep->SetActive(false);
        btnRanDom->SetInteractable(true);
    }

    // With six buttons, steps 0 to 4 lead to the next one and step 5 ends the mix.
    if (numberSelect < std::ssize(lsButtonOption) - 1) {
        currentOptionSelect->setOffImg(numberSelect);
        GoToStep(numberSelect + 1);
    } else {
        SaveMix();
        // An active win panel is also the sign by which FillAtRandom knows that the mix is
        // finished.
        objWin->SetActive(true);
        objGamePlay->SetActive(false);
    }

    if (FirebaseRemote::Instance()->GetInterNextStep().IsShowNextStep)
        API::Instance()->ShowFull([](bool) {}, AnalyticID::LocationTracking::inter_next);
}

void ModeMixControl::Cheer() {
    EmojiVFXshow::Instance()->RandomShow();
    nextBtnVFX->Play();
    AudioManager::Instance()->Shot(eSoundName::StepComplete);
}

void ModeMixControl::SaveMix() {
    const Vec2 head = moveHead->SavePos();
    // Offsets are stored as head minus part: a head at (10, 50) and headphones at (4, 30) give (6,
    // 20). LsBody::Wear subtracts them again, so both sides must keep this sign.
    typeMixModer.rectItem = head - moveItem->SavePos();
    typeMixModer.rectEye = head - moveEye->SavePos();
    typeMixModer.rectMouth = head - moveMouth->SavePos();
    GameData::Instance()->AddListListTypeMixModel(typeMixModer);
}

void ModeMixControl::OnClickBtnRandom() {
    // The callback uses this screen, which may be gone by the time the ad closes, hence
    // WhileAlive.
    API::Instance()->ShowFull(WhileAlive([this](bool) { FillAtRandom(); }),
                              AnalyticID::LocationTracking::gameplay);
}

void ModeMixControl::FillAtRandom() {
    // A slow ad can answer after the mix has been finished and saved.
    if (objWin->ActiveSelf()) return;
    // Starts over from the first step wherever the player was, replacing earlier choices.
    // CompleteStep then advances by number while the loop follows datalist, so the list must be in
    // the order of TypeOption for the song to reach the song step.
    numberSelect = 0;
    currentType = TypeOption::Head;
    for (const DataListModeMix& step : datamix.datalist) {
        const std::vector<eSoundName>& songs = step.dataSong.sound;
        const int count = step.IsSongOption() ? std::ssize(songs) : 0;
        const eSoundName song = count > 1 ? songs[Random::Range(1, count)] : eSoundName::None;
        // The upper bound is exclusive, so ids run from 1 to 5.
        OnClickSelect(Random::Range(1, kLastRandomId + 1), song, false);
        CompleteStep();
    }
    // Once: six of these sounds in one frame would add up to a blast.
    Cheer();
}

void ModeMixControl::OnClickBtnReset() {
    GoToStep(0);
    // Otherwise Next would keep the earlier head while the plain one is shown.
    ClearChoice();
    currentOptionSelect->setStart();
    // Entering step 0 leaves the touch flags as they were, so they are switched off here.
    OFFraycasttartget(false, false, false);
    OfftxtDrag();
    ManagerMixMonter::Instance()->StopBeat();
    // typeMixModer keeps its old ids. They are overwritten step by step, as Next stays disabled in
    // each step until something is chosen.
    bodyManager->ResetModel();
    AudioManager::Instance()->PlayMusic(eMusicName::BGM);
    for (MoveModel* handle : {moveEye, moveMouth, moveItem}) handle->Onmove();
    // The hand may have been left at Next, so it is sent back to the card.
    if (objtutStep->ActiveSelf()) CheckTut();
}

void ModeMixControl::OnClickBtnHome() {
    API::Instance()->CollapseNativeBanner();
    SceneLoadManager::Instance()->LoadSceneHome();
}

void ModeMixControl::OnClickBtnSetting() {
    CanvasManager::Instance()->Push(eUIName::SettingPopup);
}

void ModeMixControl::CheckTut() {
    // The hand points at the second card, so there must be at least two.
    if (!InTutorial() || lsItemSpawm.size() < 2) return;
    objtutStep->SetActive(true);
    objtutStep->GetTransform().SetPosition(lsItemSpawm[1]->GetTransform().Position() + kHandFromCard);
    btnRanDom->SetInteractable(false);
}

void ModeMixControl::PointAt(const Button& button) {
    objtutStep->GetTransform().SetPosition(button.GetTransform().Position() + kHandFromButton);
}

void ModeMixControl::OntextDrag() {
    ScaleDragHint(1);
    // Each new choice restarts the three seconds instead of letting an earlier countdown hide the
    // hint too soon.
    RestartRoutine("OfftxtDrag", HideDragHintLater());
}

void ModeMixControl::OfftxtDrag() {
    ScaleDragHint(0);
}

void ModeMixControl::ScaleDragHint(float scale) {
    // Showing and hiding can overlap, so the earlier tween is stopped before it can pull against
    // the new one.
    Tweens::Kill(objTxtDrag->GetTransform());
    // Runs on unscaled time, like the wait in HideDragHintLater, so a changed time scale affects
    // neither.
    Tweens::Scale(objTxtDrag->GetTransform(), scale, 0.5f).Unscaled().SurviveKillAll();
}

Routine ModeMixControl::HideDragHintLater() {
    co_await RealSeconds(kDragHintSeconds);
    OfftxtDrag();
}
