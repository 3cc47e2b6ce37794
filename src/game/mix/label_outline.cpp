/*
 * Reapplies the outline every frame; a width of 0.3 at text size 40 gives 6.
 */
#include "game/mix/label_outline.h"

void LabelOutline::OnUpdate() {
    if (!label) return;
    label->style.outlineWidth = outlineWidth * label->style.size / 2;
    label->style.outlineColor = Color32::From(outlineColor).ToColor();
}
