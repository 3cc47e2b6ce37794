/*
 * Turns a reflection macro's stringized list into numbered names, and a mangled type name into a
 * bare one; the names are views into the caller's text, which must outlive them.
 */
#include "engine/assets/reflect.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // For blank text npos + 1 wraps to 0, which leaves an empty view.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

std::vector<ListedName> SplitNameList(std::string_view list) {
    std::vector<ListedName> names;
    for (int number = 0; !Trim(list).empty(); ++number) {
        const std::string_view entry = list.substr(0, list.find(','));
        list.remove_prefix(std::min(entry.size() + 1, list.size()));
        const auto equals = entry.find('=');
        // Counting goes on from a given number, so "A, B = 4, C" yields 0, 4, 5; base 0 also reads
        // hex.
        if (equals != entry.npos) number = std::stoi(std::string(entry.substr(equals + 1)), nullptr, 0);
        names.push_back({Trim(entry.substr(0, equals)), number});
    }
    return names;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' keeps scopes inside template arguments out of it:
    // "a::B<c::D>" becomes "B<c::D>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}
