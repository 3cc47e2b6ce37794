/*
 * Reads the shared skeleton from a JSON source and checks the names that refer to one another, so
 * that a bad one is reported where it is used. Bones and centres are read before slots, because a
 * slot refers to both.
 */
#include "bake/rig.h"

#include <algorithm>

namespace bake {
namespace {

Rig::Point ReadPoint(const SourceNode& source) {
    const auto numbers = source.Items();
    if (numbers.size() != 2) throw source.Fault("expected [x, y]");
    return {numbers[0].Number(), numbers[1].Number()};
}

template <class T>
const T* FindNamed(const std::vector<T>& list, const std::string& name) {
    // The first of equal names wins. The pointer is into the list, so it may dangle once the list
    // grows.
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

Rig::Rig(const SourceNode& source) {
    const auto boneName = [&](const SourceNode& name) {
        if (!FindBone(name.Text())) throw name.Fault("no bone named \"" + name.Text() + "\" comes before");
        return name.Text();
    };
    for (const SourceNode& bone : source["bones"].Items()) {
        // Looked up among the bones read so far, which keeps parents ahead of children and rules
        // out cycles. The first bone is the root, and a parent given for it is not read.
        const std::string parent = bones.empty() ? "" : boneName(bone["parent"]);
        bones.push_back({bone["name"].Text(), parent, ReadPoint(bone["at"])});
    }
    for (const auto& [kind, centre] : source["centres"].Members()) centres[kind] = ReadPoint(centre);

    for (const SourceNode& entry : source["slots"].Items()) {
        Slot slot{.name = entry["name"].Text(),
                  .kind = entry["kind"].Text(),
                  .bone = boneName(entry["bone"]),
                  .optional = entry.Flag("optional"),
                  .mirrored = entry.Flag("mirrored")};
        if (!centres.contains(slot.kind)) throw entry["kind"].Fault("has no entry in \"centres\"");
        for (const SourceNode& layer : entry["layers"].Items()) slot.layers.push_back(layer.Text());
        if (slot.layers.empty()) throw entry["layers"].Fault("is empty");
        slots.push_back(std::move(slot));
    }
}

const Rig::Bone* Rig::FindBone(const std::string& name) const {
    return FindNamed(bones, name);
}

const Rig::Slot* Rig::FindSlot(const std::string& name) const {
    return FindNamed(slots, name);
}

}  // namespace bake
