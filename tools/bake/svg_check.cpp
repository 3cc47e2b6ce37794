/*
 * Reads an SVG's text once from front to back, without building a tree, and puts what is wrong
 * into the caller's set. Tags hand their attributes to checks chosen by name, while open tags wait
 * on a stack and ids and references to them are gathered. The references are compared with the ids
 * at the end, since one may stand before the id it names. Markup that cannot be read stops the
 * scan, and then neither the tags still open nor the references are judged.
 */
#include "bake/svg_check.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "bake/error.h"

namespace bake {
namespace {

using std::string_view;

// XML's four blanks, used for styles and path data too. The searches below that stop at blanks and
// other characters spell the same four out, so a change here has to be made there as well.
constexpr string_view kSpace = " \t\r\n";

// CSS's names, which the renderer takes. Sorted, for a binary search.
// clang-format off
constexpr string_view kColourNames[] = {
    "aliceblue", "antiquewhite", "aqua", "aquamarine", "azure", "beige", "bisque", "black", "blanchedalmond",
    "blue", "blueviolet", "brown", "burlywood", "cadetblue", "chartreuse", "chocolate", "coral",
    "cornflowerblue", "cornsilk", "crimson", "cyan", "darkblue", "darkcyan", "darkgoldenrod", "darkgray",
    "darkgreen", "darkgrey", "darkkhaki", "darkmagenta", "darkolivegreen", "darkorange", "darkorchid",
    "darkred", "darksalmon", "darkseagreen", "darkslateblue", "darkslategray", "darkslategrey",
    "darkturquoise", "darkviolet", "deeppink", "deepskyblue", "dimgray", "dimgrey", "dodgerblue", "firebrick",
    "floralwhite", "forestgreen", "fuchsia", "gainsboro", "ghostwhite", "gold", "goldenrod", "gray", "green",
    "greenyellow", "grey", "honeydew", "hotpink", "indianred", "indigo", "ivory", "khaki", "lavender",
    "lavenderblush", "lawngreen", "lemonchiffon", "lightblue", "lightcoral", "lightcyan",
    "lightgoldenrodyellow", "lightgray", "lightgreen", "lightgrey", "lightpink", "lightsalmon",
    "lightseagreen", "lightskyblue", "lightslategray", "lightslategrey", "lightsteelblue", "lightyellow",
    "lime", "limegreen", "linen", "magenta", "maroon", "mediumaquamarine", "mediumblue", "mediumorchid",
    "mediumpurple", "mediumseagreen", "mediumslateblue", "mediumspringgreen", "mediumturquoise",
    "mediumvioletred", "midnightblue", "mintcream", "mistyrose", "moccasin", "navajowhite", "navy", "oldlace",
    "olive", "olivedrab", "orange", "orangered", "orchid", "palegoldenrod", "palegreen", "paleturquoise",
    "palevioletred", "papayawhip", "peachpuff", "peru", "pink", "plum", "powderblue", "purple",
    "rebeccapurple", "red", "rosybrown", "royalblue", "saddlebrown", "salmon", "sandybrown", "seagreen",
    "seashell", "sienna", "silver", "skyblue", "slateblue", "slategray", "slategrey", "snow", "springgreen",
    "steelblue", "tan", "teal", "thistle", "tomato", "transparent", "turquoise", "violet", "wheat", "white",
    "whitesmoke", "yellow", "yellowgreen",
};
// clang-format on
static_assert(std::ranges::is_sorted(kColourNames));

bool IsSpace(char c) {
    return kSpace.find(c) != kSpace.npos;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The result is a view into `text` and lives no longer than it does. For " red " the first letter
// is at 1 and the last at 3, so 3 + 1 - 1 = 3 characters are kept.
string_view Trim(string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::string Lower(string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // the bytes of UTF-8 text can be where char is signed.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The length of the number that `text` starts with, as path data and colours write one; 0 if none.
std::size_t NumberLength(string_view text) {
    // It stops where the number cannot go on, so numbers may touch: "1.5.5" gives 3, and the next
    // call, at ".5", gives 2.
    std::size_t i = 0, digits = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    }
    // A sign or a dot alone is no number, but digits on either side of the dot are enough: "5."
    // and ".5" both pass.
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // An 'e' belongs to the number only if a digit follows, perhaps after a sign. "1e3" gives
        // 3, while "2em" gives 1 and leaves "em" to the caller.
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

// `rgb(…)`, `rgba(…)`, `hsl(…)` or `hsla(…)` with three or four numbers.
bool IsColourFunction(string_view colour) {
    // Expects lower case and no blanks around it, as Colour passes it. The name must touch the
    // bracket, so "rgb (0,0,0)" is refused.
    const std::size_t open = colour.find('(');
    const string_view name = colour.substr(0, open);
    if (open == colour.npos || !colour.ends_with(')') ||
        (name != "rgb" && name != "rgba" && name != "hsl" && name != "hsla")) {
        return false;
    }
    // For "rgb(1,2,3)", 10 characters with the bracket at 3, this takes the 10 - 3 - 2 = 5 between
    // the brackets. The closing bracket tested above keeps the subtraction from going below zero.
    const string_view inside = colour.substr(open + 1, colour.size() - open - 2);
    int count = 0;
    for (std::size_t i = 0; i < inside.size();) {
        // Commas, blanks and slashes all separate alike, so "rgb(0 0 0 / 50%)" counts four numbers
        // just as "rgba(0,0,0,1)" does.
        if (IsSpace(inside[i]) || inside[i] == ',' || inside[i] == '/') {
            ++i;
            continue;
        }
        const std::size_t length = NumberLength(inside.substr(i));
        if (length == 0) return false;
        i += length;
        // Whatever touches the number up to the next separator is its unit. "50%" leaves "%" and
        // passes; "12px" leaves "px" and is refused.
        const std::size_t end = std::min(inside.find_first_of(" \t\r\n,/", i), inside.size());
        const string_view unit = inside.substr(i, end - i);
        if (!unit.empty() && unit != "%" && unit != "deg") return false;
        i = end;
        ++count;
    }
    return count == 3 || count == 4;
}

// Names and functions match in lower case only, so the caller lowers the text first.
bool IsColour(string_view colour) {
    if (colour.starts_with('#')) {
        // Three and four digits are the short forms of six and eight, the fourth or the last two
        // being the opacity. "#12345" has five and is no colour.
        const string_view digits = colour.substr(1);
        return (digits.size() == 3 || digits.size() == 4 || digits.size() == 6 || digits.size() == 8) &&
               std::ranges::all_of(digits, [](unsigned char c) { return std::isxdigit(c); });
    }
    return IsColourFunction(colour) || std::ranges::binary_search(kColourNames, colour);
}

// How many numbers one round of a path command takes; capitals take as many as small letters.
// PathData uses -1, which means no command, to tell a number from the letter that ends a run, so
// it must stay distinct from the 0 of 'z'.
int ArgumentCount(char command) {
    switch (std::tolower(static_cast<unsigned char>(command))) {
        case 'z': return 0;
        case 'h':
        case 'v': return 1;
        case 'm':
        case 'l':
        case 't': return 2;
        case 's':
        case 'q': return 4;
        case 'c': return 6;
        case 'a': return 7;
        default: return -1;
    }
}

// Holds the state of one scan of one file. Nothing is reset, so a Checker is good for a single
// Run, and the text, the path and the error set must outlive it, since it keeps only views and
// references.
class Checker {
public:
    Checker(string_view svg, const fs::path& source, std::set<std::string>& errors)
        : svg_(svg), source_(source), errors_(errors) {}

    void Run() {
        // The search resumes behind the whole markup just read, so a '<' inside a comment, a CDATA
        // section or a quoted value is not taken for a tag.
        for (std::size_t at = svg_.find('<'); at != svg_.npos; at = svg_.find('<', at)) {
            at = Markup(at);
            // Past a tag that is not finished, nothing can be told for sure.
            if (at == svg_.npos) return;
        }
        for (const Open& element : open_)
            Fault(element.at, "<" + std::string(element.name) + "> is never closed");
        for (const Reference& reference : references_) {
            if (!ids_.contains(reference.id)) {
                Fault(reference.at,
                      reference.what + " of \"#" + reference.id + "\": nothing in the file has this id");
            }
        }
    }

private:
    // `name` is a view into the document, and `at` is the offset of the tag's '<', from which
    // Fault works out the line.
    struct Open {
        string_view name;
        std::size_t at;
    };
    // `id` lacks the '#'. `what` is the tag or the property that refers to it, for the message,
    // and `at` is where the attribute's value starts.
    struct Reference {
        std::string id, what;
        std::size_t at;
    };

    void Fault(std::size_t at, const std::string& message) {
        // Newlines are counted from the start of the text for each fault, so offsets are all that
        // the scan has to carry around. The same message twice on one line ends up in the set
        // once.
        const int line = 1 + static_cast<int>(std::count(svg_.begin(), svg_.begin() + at, '\n'));
        errors_.insert(Error(source_, line, message).what());
    }

    // Reads the markup that starts at `at`, and returns where the next may start, or npos to stop.
    std::size_t Markup(std::size_t at) {
        const string_view rest = svg_.substr(at);
        // The order matters: "<!" also begins a comment and a CDATA section, so it has to be tried
        // after both.
        for (const auto& [opening, closing, what] : {std::tuple{"<!--", "-->", "a comment"},
                                                     {"<![CDATA[", "]]>", "a CDATA section"},
                                                     {"<?", "?>", "an instruction"},
                                                     {"<!", ">", "a declaration"}}) {
            if (!rest.starts_with(opening)) continue;
            // The search starts behind the opening, so that the dashes of "<!-->" do not close the
            // comment they open.
            const std::size_t end = svg_.find(closing, at + string_view(opening).size());
            if (end == svg_.npos) Fault(at, std::string(what) + " is never closed");
            // npos is passed on as it is. Adding a length to it would wrap round to a small offset
            // and send Run back to the start of the text.
            return end == svg_.npos ? end : end + string_view(closing).size();
        }
        const bool closes = rest.starts_with("</");
        std::size_t p = at + (closes ? 2 : 1);
        const std::size_t nameEnd = std::min(svg_.find_first_of(" \t\r\n/><=\"'", p), svg_.size());
        const string_view name = svg_.substr(p, nameEnd - p);
        if (name.empty()) {
            Fault(at, "a '<' that begins no tag");
            return svg_.npos;
        }
        const std::string tag = "<" + std::string(closes ? "/" : "") + std::string(name) + ">";
        // Each round skips blanks and then ends the tag or reads one attribute. An attribute moves
        // `p` forward, so the loop comes to an end.
        for (p = nameEnd;;) {
            // npos becomes the size of the text here, which substr accepts below; a larger
            // position would make it throw.
            p = std::min(svg_.find_first_not_of(kSpace, p), svg_.size());
            if (p < svg_.size() && svg_[p] == '>') {
                if (closes) {
                    Close(name, at);
                } else {
                    open_.push_back({name, at});
                }
                return p + 1;
            }
            // A tag that closes itself never goes on the stack, though its attributes have been
            // checked like any others.
            if (!closes && svg_.substr(p, 2) == "/>") return p + 2;
            // Only blanks may follow the name in a closing tag. The end of the text lands here
            // too, since ReadAttribute finds no name there.
            if (closes || !ReadAttribute(name, p)) {
                Fault(at, tag + " is not finished");
                return svg_.npos;
            }
        }
    }

    // Reads `NAME="VALUE"` at `p` and moves past it.
    bool ReadAttribute(string_view element, std::size_t& p) {
        // `p` must stand on something other than a blank, and stays where it is when the result is
        // false. A name without a value, or a value without quotes, is refused.
        const std::size_t nameEnd = std::min(svg_.find_first_of(" \t\r\n/><=\"'", p), svg_.size());
        if (nameEnd == p) return false;
        const string_view name = svg_.substr(p, nameEnd - p);
        std::size_t q = std::min(svg_.find_first_not_of(kSpace, nameEnd), svg_.size());
        if (q == svg_.size() || svg_[q] != '=') return false;
        q = std::min(svg_.find_first_not_of(kSpace, q + 1), svg_.size());
        if (q == svg_.size() || (svg_[q] != '"' && svg_[q] != '\'')) return false;
        // Only the kind of quote that opened the value ends it, so the other kind may stand
        // inside, as may '>' and line breaks.
        const std::size_t end = svg_.find(svg_[q], q + 1);
        if (end == svg_.npos) return false;
        Attribute(element, name, svg_.substr(q + 1, end - q - 1), q + 1);
        p = end + 1;
        return true;
    }

    void Close(string_view name, std::size_t at) {
        // Searches from the innermost open tag outwards. In "<g><path><rect></g>" it finds the g,
        // reports rect and path as never closed and takes all three off the stack.
        const auto match =
            std::find_if(open_.rbegin(), open_.rend(), [&](const Open& o) { return o.name == name; });
        if (match == open_.rend()) {
            // The stack stays as it is, so one stray closing tag does not upset the matching of
            // those around it.
            Fault(at, "</" + std::string(name) + "> closes nothing that is open");
            return;
        }
        for (auto inner = open_.rbegin(); inner != match; ++inner) {
            Fault(inner->at, "<" + std::string(inner->name) + "> is never closed");
        }
        // The base of a reverse iterator points one past its element, so one less is the matching
        // tag itself, which goes along with those inside it.
        open_.erase(match.base() - 1, open_.end());
    }

    // `at` is where the value starts.
    void Attribute(string_view element, string_view name, string_view value, std::size_t at) {
        if (name == "id") {
            ids_.insert(std::string(value));
        } else if (name == "href" || name == "xlink:href") {
            Link("<" + std::string(element) + ">", Trim(value), at);
        } else if (name == "d") {
            PathData(value, at);
        } else if (name == "style") {
            // Splits at semicolons: "fill:red;stroke:#000" gives two properties. A piece without a
            // colon, such as the blank after a last semicolon, is passed over. Faults are placed
            // where the whole value starts.
            for (std::size_t start = 0; start < value.size();) {
                const std::size_t end = std::min(value.find(';', start), value.size());
                const string_view declaration = value.substr(start, end - start);
                const std::size_t colon = declaration.find(':');
                if (colon != declaration.npos) {
                    // CSS ignores the case of property names, so they are lowered here; XML does
                    // not, so an attribute's name goes on unchanged below.
                    Property(Lower(Trim(declaration.substr(0, colon))), declaration.substr(colon + 1), at);
                }
                start = end + 1;
            }
        } else {
            Property(std::string(name), value, at);
        }
    }

    // An id may still be to come, so a reference is only noted here and judged at the end of Run.
    // An empty target counts as another file.
    void Link(const std::string& what, string_view target, std::size_t at) {
        if (target.starts_with('#')) {
            references_.push_back({std::string(target.substr(1)), what, at});
        } else if (!target.starts_with("data:")) {
            Fault(at, what + " of \"" + std::string(target) + "\": a picture may not refer to another file");
        }
    }

    // A presentation attribute, or a property in a style.
    void Property(const std::string& name, string_view value, std::size_t at) {
        // Only fill and stroke may hold a `url(…)` or "none"; the other two must be plain colours.
        const bool paint = name == "fill" || name == "stroke";
        if (paint || name == "stop-color" || name == "color") {
            Colour(name, Trim(value), paint, at);
        } else if (name == "clip-path" || name == "mask" || name == "filter" || name.starts_with("marker")) {
            // The lowered copy only serves to recognise "url(". The value itself goes on as
            // written, because ids are case-sensitive.
            const std::string lower = Lower(Trim(value));
            if (lower.starts_with("url(")) Url(name, Trim(value), at);
        }
    }

    // Returns what follows `url(…)` at the start of `value`.
    string_view Url(const std::string& what, string_view value, std::size_t at) {
        // The caller has made sure that `value` starts with "url(" in some case, hence the 4
        // below. `url("#a") red` links to "#a" and returns "red".
        const std::size_t close = value.find(')');
        if (close == value.npos) {
            Fault(at, what + ": \"" + std::string(value) + "\" is never closed");
            // Colour takes the empty result for a missing fallback, so an unclosed bracket is
            // reported once and not also as a bad colour.
            return {};
        }
        string_view target = Trim(value.substr(4, close - 4));
        if (target.size() >= 2 && (target.front() == '"' || target.front() == '\'') &&
            target.back() == target.front()) {
            target = target.substr(1, target.size() - 2);
        }
        Link(what, target, at);
        return Trim(value.substr(close + 1));
    }

    void Colour(const std::string& property, string_view value, bool paint, std::size_t at) {
        // Compared in lower case, but quoted in the message as the file has it.
        std::string colour = Lower(value);
        if (paint && colour.starts_with("url(")) {
            colour = Lower(Url(property, value, at));
            if (colour.empty()) return;  // No fallback.
        }
        for (const char* keyword : {"currentcolor", "inherit", "initial", "unset"}) {
            if (colour == keyword) return;
        }
        // These mean something for a fill or a stroke only, so a stop-color of "none" is reported.
        if (paint && (colour == "none" || colour == "context-fill" || colour == "context-stroke")) return;
        if (!IsColour(colour)) Fault(at, property + ": \"" + std::string(value) + "\" is not a colour");
    }

    // Checks the grammar of path data, whose first mistake ends the path where it stands.
    void PathData(string_view d, std::size_t at) {
        std::size_t p = 0;
        const auto skip = [&] {
            while (p < d.size() && (IsSpace(d[p]) || d[p] == ',')) ++p;
        };
        // Takes `p` as it is when called, so the line reported is that of the mistake, even in
        // data that spans many lines.
        const auto fault = [&](const std::string& message) { Fault(at + p, "path data: " + message); };
        skip();
        if (p == d.size()) return;  // Draws nothing, and means to.
        if (d[p] != 'M' && d[p] != 'm')
            return fault("it must begin with M or m, not \"" + std::string(d.substr(p, 1)) + "\"");
        while (skip(), p < d.size()) {
            const char command = d[p];
            const int count = ArgumentCount(command);
            if (count < 0) return fault("\"" + std::string(d.substr(p, 1)) + "\" is not a command");
            ++p;
            // Nothing may follow a 'z' but another command: in "z 5" the next round finds the 5
            // and faults it.
            if (count == 0) continue;
            for (bool first = true;; first = false) {
                skip();
                // One letter may serve several rounds, as in "L 1 2 3 4". The first round is
                // required, so a lone "L" is a fault; after it, the end or another letter ends the
                // run.
                if (!first && (p == d.size() || ArgumentCount(d[p]) >= 0)) break;
                for (int k = 0; k < count; ++k) {
                    skip();
                    // An arc's fourth and fifth arguments are flags of one character, which may
                    // touch what follows. In "a1 1 0 01 5 5" the "01" is two flags, where
                    // NumberLength would read one number.
                    const bool flag = count == 7 && (k == 3 || k == 4);
                    const std::size_t length =
                        flag ? (p < d.size() && (d[p] == '0' || d[p] == '1')) : NumberLength(d.substr(p));
                    if (length == 0) {
                        const std::string found = p < d.size() ? "not \"" + std::string(d.substr(p, 8)) + "\""
                                                               : "and the data ends";
                        return fault(flag ? "an arc's flags are 0 or 1, " + found
                                          : std::string("'") + command + "' wants " + std::to_string(count) +
                                                " numbers, " + found);
                    }
                    p += length;
                }
            }
        }
    }

    string_view svg_;
    const fs::path& source_;
    std::set<std::string>& errors_;
    // The innermost tag is last.
    std::vector<Open> open_;
    std::set<std::string> ids_;
    std::vector<Reference> references_;
};

}  // namespace

// Earlier entries in `errors` are kept, so one set can gather the faults of many files.
void CheckSvg(std::string_view svg, const fs::path& source, std::set<std::string>& errors) {
    Checker(svg, source, errors).Run();
}

}  // namespace bake
