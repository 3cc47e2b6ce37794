#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/type_mix_model.h"

// One card in a step's list. A locked one costs a video, once.
class ItemSelect : public Component {
public:
    Ref<Button> btnSelect;
    Ref<Image> imgmain;
    int id = 0;
    // Shown means locked.
    Ref<Object> objLock;
    Ref<Image> imgLock;
    Sprite spriteSelect;
    Sprite Unselect;
    eSoundName song = eSoundName::None;
    TypeOption type = TypeOption::Head;
    // The day on which the daily reward brings it.
    Ref<Label> txtDay;
    bool isFinishedScale = true;

    // Set `type` first. `idNumber` is the place in the list; mouths, headphones and songs count from 1.
    void InitData(int idNumber, const Sprite& img, eSoundName songName);
    // Opens it if the player has unlocked it.
    void checkOffLock();
    void OnClickBtnSelect();
    void OffSelect();
    // One bounce at a time.
    void ScaleButton(Vec2 scaleSize);

    void OnStart() override;

private:
    void ApplyLocks();
    void AskForUnlock();
    void Choose(bool hasAnim);
};
