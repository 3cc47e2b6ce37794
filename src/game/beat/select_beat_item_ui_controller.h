#pragma once

#include "game/mix/body_part.h"

namespace BoppletBeat {

// A card in the stage's lists, with a small picture of its mix. It fills one slot at a time.
class SelectBeatItemUIController : public Component {
public:
    // A mix's offsets are divided by this before they place the parts.
    static constexpr float kOffsetDivisor = 12;

    void Init(int index, const TypeMixModel& info);
    void UpdateUI();
    void SelectBeatItem(bool select);
    bool CanDrag() const { return !IsSelected; }

    void OnStart() override;

    // Its place in its own list.
    int Index = -1;
    // Its mix is on the stage.
    bool IsSelected = false;
    bool ItemUnlocked = false;
    bool ItemRewardAd = false;
    bool IsDraging = false;
    TypeMixModel typeMixModer;

    Ref<BodyPart> Head;
    Ref<BodyPart> Eye;
    Ref<BodyPart> Mouth;
    Ref<BodyPart> HeadPhone;
    Ref<BodyPart> Body;
    // Marks it while it is selected.
    Ref<Object> objOff;

private:
    bool dressed_ = false;
};

}  // namespace BoppletBeat
