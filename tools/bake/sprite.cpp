/*
 * Turns SVG text into a sprite whose size and border are known at once but whose drawing waits.
 * Only the root tag is read at first, so a bad size or border throws from SpriteFromSvg, while a
 * fault deeper in the document shows up when `paint` runs. Each call of `paint` parses the text
 * afresh, so threads share no document handle.
 */
#include "bake/sprite.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>

#include <librsvg/rsvg.h>

#include "bake/error.h"

namespace bake {
namespace {

// The numbers in an attribute of the root element: none if it is absent, else exactly `count`.
// Read by hand because parsing every document would make a bake with nothing to do slow.
std::vector<double> RootNumbers(std::string_view svg, const std::string& attribute, std::size_t count,
                                const fs::path& source) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos) throw Error(source, "is not an SVG document");
    std::string tag(svg.substr(start, svg.find('>', start) - start));
    // Line breaks and tabs become spaces, and single quotes double ones, so that one plain search
    // finds the attribute however it is laid out.
    std::ranges::replace_if(
        tag, [](unsigned char c) { return std::isspace(c); }, ' ');
    std::ranges::replace(tag, '\'', '"');

    // The leading space keeps stroke-width="2" from passing for width.
    const std::string opening = " " + attribute + "=\"";
    const std::size_t found = tag.find(opening);
    if (found == tag.npos) return {};
    const std::size_t from = found + opening.size();
    std::istringstream value(tag.substr(from, tag.find('"', from) - from));
    std::vector<double> numbers;
    for (double number; value >> number;) numbers.push_back(number);
    // Reading stops at the first thing that is not a number, so 64px leaves the stream short of
    // its end and is refused. The count is compared before the minimum is taken, which needs at
    // least one number.
    if (!value.eof() || numbers.size() != count || std::ranges::min(numbers) < 0) {
        throw Error(source, attribute, "expected " + std::to_string(count) + " plain number(s)");
    }
    return numbers;
}

void PaintSvg(cairo_t* canvas, const std::string& svg, const RsvgRectangle& viewport,
              const fs::path& source) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (document && rsvg_handle_render_document(document.get(), canvas, &viewport, &error)) return;

    std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    message.erase(message.find_last_not_of('\n') + 1);
    throw Error(source, message);  // The parser's message names the line.
}

}  // namespace

Sprite SpriteFromSvg(std::string svg, const fs::path& source) {
    const auto side = [&](const std::string& attribute) {
        const auto numbers = RootNumbers(svg, attribute, 1, source);
        if (numbers.empty() || numbers[0] == 0) throw Error(source, attribute, "the root element needs one");
        return numbers[0];
    };
    Sprite sprite{.source = source, .width = side("width"), .height = side("height")};

    if (const auto b = RootNumbers(svg, "data-border", 4, source); !b.empty()) {
        // Opposite insets may meet but not overlap: left 20 and right 50 make 70, too much for a
        // width of 64.
        if (b[0] + b[2] > sprite.width || b[1] + b[3] > sprite.height) {
            throw Error(source, "data-border", "is larger than the picture");
        }
        sprite.border = {b[0], b[1], b[2], b[3]};
    }
    // Has to come before the text is moved into `paint`.
    sprite.inputs.Add(svg);
    const RsvgRectangle viewport{0, 0, sprite.width, sprite.height};
    sprite.paint = [svg = std::move(svg), viewport, source](cairo_t* canvas) {
        PaintSvg(canvas, svg, viewport, source);
    };
    return sprite;
}

}  // namespace bake
