/*
 * Wraps access to parsed JSON so that a missing member or a wrong type throws an error with the
 * file and key. Each child points into the same document and extends its parent's key, as in
 * /slots/2/bone.
 */
#include "bake/source_node.h"

#include <nlohmann/json.hpp>

namespace bake {

bool SourceNode::Has(const std::string& member) const {
    // Also false when the value is not an object, so operator[] reports a missing member there.
    return value_->contains(member);
}

SourceNode SourceNode::operator[](const std::string& member) const {
    if (!Has(member)) throw Fault("has no \"" + member + "\"");
    return {value_->at(member), file_, key_ + "/" + member};
}

std::vector<std::pair<std::string, SourceNode>> SourceNode::Members() const {
    if (!value_->is_object()) throw Fault("expected an object");
    std::vector<std::pair<std::string, SourceNode>> members;
    for (const auto& item : value_->items()) members.emplace_back(item.key(), (*this)[item.key()]);
    return members;
}

std::vector<SourceNode> SourceNode::Items() const {
    if (!value_->is_array()) throw Fault("expected a list");
    std::vector<SourceNode> items;
    // The size of the list before each insertion is the item's index, from 0.
    for (const auto& item : *value_)
        items.emplace_back(item, file_, key_ + "/" + std::to_string(items.size()));
    return items;
}

std::string SourceNode::Text() const {
    if (!value_->is_string()) throw Fault("expected a text");
    return value_->get<std::string>();
}

double SourceNode::Number() const {
    if (!value_->is_number()) throw Fault("expected a number");
    return value_->get<double>();
}

bool SourceNode::Flag(const std::string& member) const {
    if (!Has(member)) return false;
    // Only absence means false; a null or a "true" in quotes is a fault.
    if (!value_->at(member).is_boolean()) throw(*this)[member].Fault("expected true or false");
    return value_->at(member).get<bool>();
}

}  // namespace bake
