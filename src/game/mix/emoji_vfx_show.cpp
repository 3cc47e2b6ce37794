/*
 * Shows one random emoji at a time for 1.2 seconds.
 */
#include "game/mix/emoji_vfx_show.h"

#include "engine/routine/random.h"

namespace {

// A list of one has no other, and gives the same again.
int RandomIndexOtherThan(int index, int count) {
    // With 5 emojis and index 3 the draw is 1 to 4, giving 4, 0, 1 or 2.
    return (index + Random::Range(1, count)) % count;
}

}  // namespace

void EmojiVFXshow::ResetShow() {
    for (Object* emoji : listEmoji) emoji->SetActive(false);
}

void EmojiVFXshow::RandomShow() {
    if (!listEmoji.empty()) RestartRoutine("WaitRandomShow", WaitRandomShow());
}

Routine EmojiVFXshow::WaitRandomShow() {
    // A restarted routine never reached its own hiding line, so the previous emoji is hidden here.
    listEmoji.at(curIndex)->SetActive(false);
    curIndex = RandomIndexOtherThan(curIndex, std::ssize(listEmoji));
    const Ref<Object> emoji = listEmoji[curIndex];
    emoji->SetActive(true);
    co_await Seconds(1.2f);
    emoji->SetActive(false);
}
