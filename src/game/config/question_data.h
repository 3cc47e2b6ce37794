#pragma once

#include "core/dict.h"
#include "engine/render/sprite.h"
#include "player/audio_names.h"

// A question's id is that of the character who answers it. GetQuestionInfo gives null for an unknown id.

namespace GuessVoice {

struct GuessVoiceQuestionInfo {
    eSoundName SoundName = eSoundName::None;
    Sprite AnswerSprite;
    REFLECT(SoundName, AnswerSprite)
};

struct GuessVoiceQuestionData {
    Dict<int, GuessVoiceQuestionInfo> ListGuessVoiceQuestionInfo;
    REFLECT(ListGuessVoiceQuestionInfo)

    const GuessVoiceQuestionInfo* GetQuestionInfo(int index) const {
        return ListGuessVoiceQuestionInfo.TryGetValue(index);
    }
};

}  // namespace GuessVoice

namespace GuessEmoji {

struct GuessEmojiQuestionInfo {
    Sprite QuestionPart1Sprite;
    Sprite QuestionPart2Sprite;
    Sprite AnswerSprite;
    REFLECT(QuestionPart1Sprite, QuestionPart2Sprite, AnswerSprite)
};

struct GuessEmojiQuestionData {
    Dict<int, GuessEmojiQuestionInfo> ListGuessEmojiQuestionInfo;
    REFLECT(ListGuessEmojiQuestionInfo)

    const GuessEmojiQuestionInfo* GetQuestionInfo(int index) const {
        return ListGuessEmojiQuestionInfo.TryGetValue(index);
    }
};

}  // namespace GuessEmoji
