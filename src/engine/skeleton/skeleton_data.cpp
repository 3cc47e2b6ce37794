/*
 * Stores the data of all skeletons for the life of the program and samples animation keys into
 * poses. Load finds or creates an entry without parsing anything, Data parses the file on first
 * use, and Define stores data that is already read. Assets are bare pointers to these entries, so
 * copies share one entry and none is ever removed.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/skeleton/skeleton_reader.h"

struct SkeletonDataAsset::Entry {
    SkeletonData data;
    bool read = false;
};

namespace {

// A deque, because adding at its end leaves existing entries where they are; assets and the map
// below point to them.
std::deque<SkeletonDataAsset::Entry> entries;
std::map<std::string, SkeletonDataAsset::Entry*, std::less<>> entriesByName;

std::string PathOf(std::string_view name) {
    return Resources::Path(fmt::format("skeletons/{}.json", name));
}

template <class Items>
auto* FindNamed(const Items& items, std::string_view name) {
    // The first match wins when names repeat.
    const auto found = std::ranges::find(items, name, &Items::value_type::name);
    return found == items.end() ? nullptr : &*found;
}

// Calls set(target, value) for each timeline that has begun.
template <class Value, class Set>
void Sample(const std::vector<SkeletonAnimation::Timeline<Value>>& timelines, float time, Set set) {
    for (const auto& [target, keys] : timelines) {
        // Finds the first key later than the time, so keys must be in time order. With keys at 1
        // and 3 and a time of 2, next is the key at 3 and the share before easing is 0.5.
        const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonAnimation::Key<Value>::time);
        // Before its first key a timeline leaves the pose untouched, so a lower track shows
        // through.
        if (next == keys.begin()) continue;
        const auto& key = next[-1];
        Value value = key.value;
        // Integers are attachment indices, which cannot be mixed: each holds until the next key.
        if constexpr (!std::same_as<Value, int>) {
            // After the last key its value stays. Otherwise next is strictly later than key, so
            // the division is never by zero.
            if (next != keys.end() && !key.holds) {
                value =
                    Lerp(value, next->value, Eased(key.ease, (time - key.time) / (next->time - key.time)));
            }
        }
        set(target, value);
    }
}

}  // namespace

void SkeletonAnimation::Apply(float time, const SkeletonPose& setup, SkeletonPose& pose) const {
    // Keys are relative to the setup pose, not to the pose so far, so a higher track replaces a
    // lower one's value instead of adding to it.
    Sample(translations, time,
           [&](int i, Vec2 by) { pose.bones[i].position = setup.bones[i].position + by; });
    Sample(rotations, time, [&](int i, float by) { pose.bones[i].rotation = setup.bones[i].rotation + by; });
    // Scale keys multiply: a setup scale of 2 with a key of 1.5 gives 3.
    Sample(scales, time, [&](int i, Vec2 by) { pose.bones[i].scale = setup.bones[i].scale * by; });
    Sample(attachments, time, [&](int i, int attachment) { pose.slots[i].attachment = attachment; });
    Sample(colors, time, [&](int i, Color color) { pose.slots[i].color = color; });
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    return FindNamed(skins, skinName);
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view animationName) const {
    return FindNamed(animations, animationName);
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    const Slot* slot = FindNamed(slots, slotName);
    // The slot's place in the vector is its index.
    return slot ? static_cast<int>(slot - slots.data()) : -1;
}

SkeletonDataAsset SkeletonDataAsset::Load(std::string_view name) {
    SkeletonDataAsset asset;
    if (const auto found = entriesByName.find(name); found != entriesByName.end()) {
        asset.entry_ = found->second;
    } else if (Files::Exists(PathOf(name))) {
        // Only the name is filled in; Data needs it to find the file.
        asset.entry_ = &entries.emplace_back(Entry{{.name = std::string(name)}});
        entriesByName.emplace(name, asset.entry_);
    } else if (!name.empty()) {
        Log::Warning("No skeleton is named {}", name);
    }
    return asset;
}

SkeletonDataAsset SkeletonDataAsset::Define(const std::string& name, const Json& json) {
    SkeletonDataAsset asset;
    // Reading comes first, so if it throws, neither the store nor the map has changed.
    asset.entry_ = &entries.emplace_back(Entry{ReadSkeleton(name, json), true});
    // Assets loaded earlier under this name keep the entry they had.
    entriesByName[name] = asset.entry_;
    return asset;
}

const SkeletonData& SkeletonDataAsset::Data() const {
    static const SkeletonData none;
    if (!entry_) return none;
    SkeletonData& data = entry_->data;
    // Marked as read before the attempt, so a file that fails is logged once and not tried again;
    // the data then keeps its name and stays otherwise empty.
    if (!std::exchange(entry_->read, true)) {
        try {
            data = ReadSkeleton(data.name, Json::Parse(Files::Read(PathOf(data.name))));
        } catch (const std::exception& error) {
            Log::Exception("Skeleton " + data.name, error);
        }
    }
    return data;
}

Json SkeletonDataAsset::ToJson() const {
    // Only the name is saved, and FromJson looks it up again through Load; no asset gives an empty
    // name, which loads as none.
    return entry_ ? entry_->data.name : "";
}

void SkeletonDataAsset::FromJson(const Json& name) {
    *this = Load(name.AsString());
}
