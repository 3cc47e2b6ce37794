#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/config/data_mix.h"
#include "kit/screens/base_ui.h"

class BodyManager;
class Button;
class CurrentOptionSelect;
class ItemSelect;
class MoveModel;
class ParticleEffect;
class ScrollView;

// The Mix screen: six steps, a choice at each, and at the end a saved mix.
class ModeMixControl : public SingletonUI<ModeMixControl> {
public:
    // The theme's own takes its place, if the theme has one.
    DataMix datamix;
    Template itemSelect;
    Ref<Button> btnNext;
    Ref<Button> btnReset;
    Ref<Button> btnHome;
    Ref<Button> btnSetting;
    Ref<Button> btnRanDom;
    // One for each step.
    std::vector<Ref<Button>> lsButtonOption;
    std::vector<Ref<ItemSelect>> lsItemSpawm;
    Ref<Transform> tfSpawmHead;
    Ref<Transform> tfSpawmSong;
    Ref<Transform> tfSpawmHeadPhone;
    Ref<Transform> tfSpawmMouth;
    Ref<Transform> tfSpawmBody;
    Ref<Transform> tfSpawmEyea;
    Ref<ScrollView> scroll;
    int numberSelect = 0;
    Ref<Object> objWin;
    Ref<Object> objGamePlay;
    Ref<CurrentOptionSelect> currentOptionSelect;
    Ref<MoveModel> moveEye;
    Ref<MoveModel> moveMouth;
    // Never dragged: the others are measured from it.
    Ref<MoveModel> moveHead;
    Ref<MoveModel> moveItem;
    TypeOption currentType = TypeOption::Head;
    Ref<BodyManager> bodyManager;
    // The tutorial's hand, and the hint that a part can be dragged.
    Ref<Object> objtutStep;
    Ref<Object> objTxtDrag;
    Ref<ParticleEffect> nextBtnVFX;
    Ref<ParticleEffect> selectVFX;
    TypeMixModel typeMixModer;

    // Applies an item to the current step; `hasAnim` squashes the part.
    void OnClickSelect(int id, eSoundName song, bool hasAnim);
    void OnclickBtnNext();
    void OnClickBtnReset();
    void OnClickBtnRandom();
    void OnClickBtnHome();
    void OnClickBtnSetting();

    // Until the first mix is done, points at a card to tap.
    void CheckTut();
    void PointAt(const Button& button);
    // Fills every step's list.
    void InitSong();
    // Sets the screen up for the current step and gives its list.
    Transform* rectranformSelect();
    // Which of the three parts can be touched.
    void OFFraycasttartget(bool eye, bool mouth, bool item);
    void OntextDrag();
    void OfftxtDrag();

    void OnStart() override;

private:
    Transform* ListOf(TypeOption step) const;
    void GoToStep(int number);
    void ClearChoice();
    void CompleteStep();
    void Cheer();
    void SaveMix();
    void FillAtRandom();
    void ScaleDragHint(float scale);
    Routine HideDragHintLater();
};
