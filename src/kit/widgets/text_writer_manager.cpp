/*
 * Keeps a list of writers and steps each one every frame until its text is complete or its label
 * is gone. A writer puts a growing part of its text on the label, then calls back and leaves the
 * list. Callers share ownership of the writer that they get, so it can outlive its place in the
 * list.
 */
#include "kit/widgets/text_writer_manager.h"

#include <algorithm>

#include "engine/routine/time.h"
#include "engine/ui/label.h"

using TextWriterSingle = TextWriterManager::TextWriterSingle;

TextWriterSingle::TextWriterSingle(Label& label, std::string text, float secondsEach, bool invisible,
                                   Callback<> done)
    : uiText(label),
      textToWrite(std::move(text)),
      timePerCharacter(secondsEach),
      invisibleCharacters(invisible),
      onComplete(std::move(done)) {}

// The timer holds the time left to the next character and starts at 0, so the first step already
// writes one. An empty text completes on that step.
bool TextWriterSingle::Step() {
    if (!uiText) return true;
    timer -= Time::Delta();
    if (timer > 0) return false;

    // In UTF-8 the bytes after the first of a character have 10 as their top bits. Cutting there
    // would break the character: for é, 0xC3 0xA9, the index moves by two.
    const auto insideCharacter = [this] { return (textToWrite[characterIndex] & 0xc0) == 0x80; };
    // A long frame writes several characters. At 0.05 s each, a frame of 0.12 s takes the timer
    // from 0 to -0.12, then -0.07, -0.02 and 0.03: three characters.
    for (; timer <= 0 && IsActive(); timer += timePerCharacter) {
        ++characterIndex;
        while (IsActive() && insideCharacter()) ++characterIndex;
    }
    std::string text = textToWrite.substr(0, characterIndex);
    if (invisibleCharacters) text += "<color=#00000000>" + textToWrite.substr(characterIndex) + "</color>";
    uiText->SetText(text);

    if (IsActive()) return false;
    onComplete.CallOnce();
    return true;
}

Label* TextWriterSingle::GetUIText() const {
    return uiText;
}

void TextWriterSingle::WriteAllAndDestroy() {
    if (!uiText) return;
    uiText->SetText(textToWrite);
    // Makes IsActive false for whoever still holds this writer.
    characterIndex = textToWrite.size();
    // Removed first, or a writer that the callback starts on the same label would go too.
    Callback<> done = std::exchange(onComplete, nullptr);
    RemoveWriterStatic(*uiText);
    done();
}

TextWriterManager::Writer TextWriterManager::AddWriterStatic(Label& label, std::string textToWrite,
                                                             float timePerCharacter, bool invisibleCharacters,
                                                             bool removeWriterBeforeAdd,
                                                             Callback<> onComplete) {
    // Without this, an older writer of the label goes on and both set its text.
    if (removeWriterBeforeAdd) RemoveWriterStatic(label);
    return Instance()->AddWriter(label, std::move(textToWrite), timePerCharacter, invisibleCharacters,
                                 onComplete);
}

TextWriterManager::Writer TextWriterManager::AddWriter(Label& label, std::string textToWrite,
                                                       float timePerCharacter, bool invisibleCharacters,
                                                       Callback<> onComplete) {
    return textWriterSingleList.emplace_back(std::make_shared<TextWriterSingle>(
        label, std::move(textToWrite), timePerCharacter, invisibleCharacters, onComplete));
}

void TextWriterManager::RemoveWriter(const Label& label) {
    std::erase_if(textWriterSingleList, [&](const Writer& writer) { return writer->GetUIText() == &label; });
}

void TextWriterManager::OnUpdate() {
    // Over a copy: a finished writer's callback may add and remove others.
    for (const Writer& writer : std::vector(textWriterSingleList)) {
        // A writer removed by an earlier callback in this frame is not stepped, and one added
        // waits for the next frame.
        const bool listed = std::ranges::find(textWriterSingleList, writer) != textWriterSingleList.end();
        if (listed && writer->Step()) std::erase(textWriterSingleList, writer);
    }
}
