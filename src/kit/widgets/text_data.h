#pragma once

#include "core/event_dispatcher.h"

class Label;

// Keeps a label showing the coins, the diamonds or the level.
class TextData : public Component {
public:
    enum class TextType { Coin, Diamond, Level };

    explicit TextData(TextType type = TextType::Coin) : textType(type) {}

    void OnEnable() override;
    void OnDisable() override;

    TextType textType;
    // That of its own object unless set.
    Ref<Label> txtOut;

private:
    void UpdateDataListener(Component*, const EventParams&) { Refresh(); }
    void Refresh();
};
