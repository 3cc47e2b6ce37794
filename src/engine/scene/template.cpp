/*
 * Keeps named builders in one process-wide map; Load copies a template out, so a copy still works
 * after its name is registered anew or dropped.
 */
#include "engine/scene/template.h"

#include <map>

namespace {

std::map<std::string, Template, std::less<>> registered;

}  // namespace

void Template::Register(const std::string& name, Builder build) {
    // With no slash, rfind gives npos and adding 1 wraps to 0, so the whole name is kept.
    registered[name] = Template(name.substr(name.rfind('/') + 1), std::move(build));
}

Template Template::Load(std::string_view name) {
    const auto found = registered.find(name);
    return found == registered.end() ? Template() : found->second;
}

void Template::DropAll() {
    registered.clear();
}

Object& Template::Instantiate(Object& parent) const {
    if (!build_) throw std::logic_error("an empty template cannot be instantiated");
    return parent.AddChild(name_, build_);
}
