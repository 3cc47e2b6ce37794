#pragma once

#include "core/dict.h"
#include "engine/process_state.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/beat/character_beat_ui_controller.h"
#include "game/config/data_mix.h"
#include "kit/screens/base_ui.h"

namespace BoppletBeat {

// The stage's screen: the slots, the cards of the saved and the featured mixes, and the cycle's ring.
class GameBeatMenu : public SingletonUI<GameBeatMenu> {
public:
    void SpawnListSelectBeatItem();
    void CheckTheme();
    // Shows how to drag a card, until the player has done it once.
    void checkTut();
    bool IsFullCharacterBeat() const;
    // Empties the ring over `time`, or stops it where it is.
    void CountdownEffectEnduraceReplayImg(bool active, float time);

    // Clears the stage.
    void ReplayBeatBtnClick();
    void BackHomeBtnClick();
    void SettingBtnClick();
    void HowToPlayBtnClick() {}
    // Leaves for the Mix screen.
    void OnclickbtnChangeScene();

    void EnableGridLayout(bool value) { gridLayoutGroup->SetEnabled(value); }
    void ActiveShowAdLoadingObj(bool active) { showAdLoadingObj->SetActive(active); }
    void SetShowAdLoadingTxt(std::string value) { showAdLoadingTxt->SetText(std::move(value)); }

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    Ref<Button> replayBeatBtn;
    Ref<Button> backHomeBtn;
    Ref<Button> settingBtn;
    Ref<Button> howToPlaybtn;
    Ref<Button> btnTutorial;
    // The ring.
    Ref<Image> enduraceReplayImg;

    Template selectBeatItemUIControllerTemplate;
    // The parents of the saved and of the featured cards.
    Ref<Object> posSpawnSelectBeatItem;
    Ref<Object> posSpawnSelectBeatItemTrending;
    // Moves the saved cards sideways.
    Ref<ScrollView> savedCardsScroll;
    Ref<GridLayout> gridLayoutGroup;
    // The saved ones come first.
    std::vector<Ref<SelectBeatItemUIController>> listSelectBeatItemControl;
    // The slots, keyed from 0 without gaps.
    Dict<int, Ref<CharacterBeatUIController>> listCharacterBeatUIControl;

    // The decoration of the play mode beat_normal, and of any other.
    std::vector<Ref<Object>> normalObj;
    std::vector<Ref<Object>> horrorObj;
    Ref<Object> showAdLoadingObj;
    Ref<Label> showAdLoadingTxt;

    // The how-to-play panel.
    Ref<Object> objTutorial;
    // The tutorial's hand and the ends of its way.
    Ref<Object> objtut;
    Ref<Transform> pointStart;
    Ref<Transform> pointEnd;

    std::vector<DataMixTrending> dataMixTrending;

    // Set by the Mix screen's win panel: the next stage opens with the mix just made, the last saved one, in
    // view.
    static inline Fresh<bool> showNewestMix{false};

private:
    void ShowNewestMix();
    void SpawnCard(Object& list, int index, const TypeMixModel& mix);
};

}  // namespace BoppletBeat
