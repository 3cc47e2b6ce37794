#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

// Text in a rectangle. Its colour is that of the letters; the outline takes only its alpha.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    // The text as it is set in the present rectangle.
    const TextLayout& Laid();

    void Draw(DrawList& list) override;

    TextStyle style;

private:
    std::string text_;
    TextLayout layout_;
    bool textChanged_ = true;
    TextStyle laidStyle_;
    Rect laidBox_;
};
