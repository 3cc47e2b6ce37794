#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

// The progress strip. Each list has an entry per step.
class CurrentOptionSelect : public Component {
public:
    std::vector<Ref<Image>> lsImgOption;
    std::vector<Sprite> lsSpriteOff;
    std::vector<Sprite> lsSpriteOn;
    std::vector<Ref<Object>> objTick;
    std::vector<Ref<Object>> objPan;
    std::vector<Ref<Label>> txtCurrent;

    void setStart();
    // That step is done and the next one begins.
    void setOffImg(int id);

    void OnStart() override { setStart(); }

private:
    void Highlight(int step, bool current);
};
