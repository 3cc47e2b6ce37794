#pragma once

#include <vector>

#include "core/singleton.h"

// Cheers each step with an emoji, never the same one twice in a row.
class EmojiVFXshow : public SingletonComponent<EmojiVFXshow> {
public:
    Ref<Object> emojiGrp;
    std::vector<Ref<Object>> listEmoji;
    // The one shown last.
    int curIndex = 0;

    void ResetShow();
    void RandomShow();

    void OnStart() override { ResetShow(); }

private:
    Routine WaitRandomShow();
};
