#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/signal.h"

class Label;

// A typewriter: reveals labels' texts character by character, on scaled time.
class TextWriterManager : public SingletonComponent<TextWriterManager> {
public:
    class TextWriterSingle {
    public:
        TextWriterSingle(Label& label, std::string text, float secondsEach, bool invisible, Callback<> done);

        // One frame's typing. True once the text is complete or the label is gone.
        bool Step();
        bool IsActive() const { return characterIndex < textToWrite.size(); }
        Label* GetUIText() const;
        // Finishes at once, and removes every writer of the label.
        void WriteAllAndDestroy();

    private:
        Ref<Label> uiText;
        std::string textToWrite;
        std::size_t characterIndex = 0;  // in bytes, always at the start of a character
        float timePerCharacter;
        float timer = 0;
        bool invisibleCharacters;
        Callback<> onComplete;
    };
    // One kind of label shows both plain and rich text, so one kind of writer serves both.
    using TextMeshWriterSingle = TextWriterSingle;
    using Writer = std::shared_ptr<TextWriterSingle>;

    // With `invisibleCharacters` the unwritten rest is laid out transparent, so that lines do not reflow.
    static Writer AddWriterStatic(Label& label, std::string textToWrite, float timePerCharacter,
                                  bool invisibleCharacters, bool removeWriterBeforeAdd,
                                  Callback<> onComplete);
    static void RemoveWriterStatic(const Label& label) { Instance()->RemoveWriter(label); }

    Writer AddWriter(Label& label, std::string textToWrite, float timePerCharacter, bool invisibleCharacters,
                     Callback<> onComplete);
    // The label keeps the text it has.
    void RemoveWriter(const Label& label);

    void OnUpdate() override;

private:
    std::vector<Writer> textWriterSingleList;
};
