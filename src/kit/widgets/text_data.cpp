/*
 * Writes the chosen value to the label on enabling and again at each UpdateData event. It listens
 * only while enabled, so the refresh in OnEnable catches up on changes missed meanwhile.
 */
#include "kit/widgets/text_data.h"

#include "core/abbrevation_utility.h"
#include "engine/ui/label.h"
#include "player/game_data.h"

void TextData::OnEnable() {
    if (!txtOut) txtOut = GetObject().Get<Label>();
    Refresh();
    RegisterListener(this, EventID::UpdateData, &TextData::UpdateDataListener);
}

void TextData::OnDisable() {
    RemoveListener(this, EventID::UpdateData, &TextData::UpdateDataListener);
}

void TextData::Refresh() {
    const GameData& data = *GameData::Instance();
    switch (textType) {
        // Coins and diamonds are abbreviated; the level is written in full.
        case TextType::Coin: return txtOut->SetText(AbbrevationUtility::AbbreviateNumber(data.CoinFake));
        case TextType::Diamond:
            return txtOut->SetText(AbbrevationUtility::AbbreviateNumber(data.DiamondFake));
        case TextType::Level: return txtOut->SetText("Level: " + std::to_string(data.CurrentLevel()));
    }
}
