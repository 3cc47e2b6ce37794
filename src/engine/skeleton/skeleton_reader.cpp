/*
 * Turns the JSON form of a skeleton into SkeletonData through a Reader that serves for one call.
 * The JSON refers to bones, slots and attachments by name and the result by index, so bones are
 * read before slots, and both before the animations and skins that name them. Bones are measured
 * between animations and skins, because the skins need those extents to work out the reach by
 * which SkeletonView decides whether to draw. An unknown bone, slot or ease throws, and what was
 * read so far goes with the Reader.
 */
#include "engine/skeleton/skeleton_reader.h"

#include <algorithm>
#include <map>

#include "engine/assets/json.h"
#include "engine/scene/hex_color.h"

namespace {

template <class Value>
using Timelines = std::vector<SkeletonAnimation::Timeline<Value>>;

// An explicit null counts the same as a missing member: both give the fallback.
template <class T>
T Optional(const Json& json, std::string_view name, T fallback = {}) {
    const Json* member = json.Find(name);
    return member && !member->IsNull() ? member->As<T>() : fallback;
}

const Json::Members& MembersOf(const Json& json, std::string_view name) {
    // Static, because the function returns a reference and a local would be gone before the
    // caller's loop runs.
    static const Json::Members none;
    const Json* member = json.Find(name);
    return member ? member->AsMembers() : none;
}

BonePose ReadPlace(const Json& json) {
    // Scale falls back to 1 and the rest to 0, so a bone or attachment without a place sits
    // unchanged on its parent.
    return {{Optional(json, "x", 0.f), Optional(json, "y", 0.f)},
            Optional(json, "rotation", 0.f),
            {Optional(json, "scaleX", 1.f), Optional(json, "scaleY", 1.f)}};
}

Color ReadColor(const std::string& text) {
    const auto color = text.starts_with('#') ? ParseHexColor(text.substr(1)) : std::nullopt;
    if (!color) throw JsonError("not a colour: " + text);
    return *color;
}

Ease ReadEase(const std::string& name) {
    // "step" needs an entry here to be accepted as a name; its jump comes from the flag that
    // ReadTimeline sets on the key.
    static const std::map<std::string, Ease> eases{{"linear", Ease::Linear},   {"step", Ease::Linear},
                                                   {"in", Ease::InQuad},       {"out", Ease::OutQuad},
                                                   {"inout", Ease::InOutSine}, {"back", Ease::OutBack}};
    if (!eases.contains(name)) throw JsonError("no ease is named " + name);
    return eases.at(name);
}

// A key is its time, `width` values and perhaps an ease.
template <class Value, class Read>
void ReadTimeline(const Json* keys, int target, std::size_t width, Timelines<Value>& timelines, Read read) {
    if (!keys) return;
    auto& timeline = timelines.emplace_back(target);
    for (const Json& key : keys->AsArray()) {
        const Json::Array& fields = key.AsArray();
        // With a width of 2, [time, x, y] passes and [time, x] throws. The readers below can
        // therefore index up to `width` unchecked.
        if (fields.size() <= width) throw JsonError("a key lacks its value");
        const std::string ease = fields.size() > width + 1 ? fields.back().AsString() : "linear";
        timeline.keys.push_back({fields[0].AsFloat(), read(fields), ReadEase(ease), ease == "step"});
    }
}

// The sign is dropped because a mirrored bone reaches as far as an unmirrored one: (-2, 1) gives
// 2.
float Larger(Vec2 scale) {
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

class Reader {
public:
    SkeletonData Read(std::string name, const Json& json) {
        data_.name = std::move(name);
        for (const Json& bone : json.At("bones").AsArray()) ReadBone(bone);
        for (const Json& slot : json.At("slots").AsArray()) ReadSlot(slot);
        for (const auto& [key, animation] : MembersOf(json, "animations")) ReadAnimation(key, animation);
        MeasureBones();
        for (const auto& [key, skin] : MembersOf(json, "skins")) ReadSkin(key, skin);
        // Looked up once all skins are in, so it doesn't matter where the default one stands.
        data_.defaultSkin = data_.FindSkin("default");
        return std::move(data_);
    }

private:
    // The most that any animation makes of a bone, seen from the skeleton's origin.
    struct Extent {
        // MeasureBones first gathers the bone's own animated offset here, then replaces it with
        // the whole distance from the origin.
        float distance = 0;
        float scale = 1;
    };

    int Bone(const std::string& name) const {
        if (!bones_.contains(name)) throw JsonError("no bone is named " + name);
        return bones_.at(name);
    }

    int Slot(const std::string& name) const {
        const int slot = data_.FindSlot(name);
        if (slot < 0) throw JsonError("no slot is named " + name);
        return slot;
    }

    int Attachment(int slot, const std::string& name) {
        if (name.empty()) return SlotPose::kNothing;
        // The next free index is the map's size before insertion, and a known pair keeps its old
        // one. Names count per slot: "hat" in slots 0 and 1 gets two indices.
        return attachments_.try_emplace({slot, name}, std::ssize(attachments_)).first->second;
    }

    void ReadBone(const Json& bone) {
        const auto parent = Optional<std::string>(bone, "parent");
        // The parent must already have been read, so it always has a lower index than its child.
        // MeasureBones relies on this order.
        data_.boneParents.push_back(parent.empty() ? -1 : Bone(parent));
        // The size is taken before the pose is added, so it is the index of this bone in both
        // boneParents and setup.bones.
        bones_[bone.At("name").AsString()] = static_cast<int>(data_.setup.bones.size());
        data_.setup.bones.push_back(ReadPlace(bone));
    }

    void ReadSlot(const Json& slot) {
        const int index = static_cast<int>(data_.slots.size());
        data_.slots.push_back({slot.At("name").AsString(), Bone(slot.At("bone").AsString())});
        data_.setup.slots.push_back({Attachment(index, Optional<std::string>(slot, "attachment")),
                                     ReadColor(Optional<std::string>(slot, "color", "#ffffffff"))});
    }

    void ReadSkin(const std::string& name, const Json& json) {
        SkeletonData::Skin& skin = data_.skins.emplace_back(name);
        for (const auto& [slotName, attachments] : json.AsMembers()) {
            const int slot = Slot(slotName);
            for (const auto& [attachmentName, attachment] : attachments.AsMembers()) {
                const int index = Attachment(slot, attachmentName);
                const Sprite sprite = Sprite::Load(attachment.At("sprite").AsString());
                const BonePose place = ReadPlace(attachment);
                // The lookup above may just have handed out a new index, so the list has to grow
                // before it is written. Attachments this skin lacks keep an empty entry.
                skin.attachments.resize(attachments_.size());
                skin.attachments.at(index) = {sprite,
                                              Affine::From(place.position, place.rotation, place.scale)};

                const Extent& bone = extents_[data_.slots[slot].bone];
                // Half the sprite's diagonal bounds it at any rotation. A 6 by 8 sprite at (3, 4)
                // with scale 2 gives 5 + 5 * 2 = 15.
                const float own = place.position.Length() + sprite.Size().Length() / 2 * Larger(place.scale);
                // On a bone at distance 32 with scale 2, that attachment asks for a reach of 32 +
                // 15 * 2 = 62. The largest over all skins is kept, so changing skins needs no new
                // measurement.
                data_.reach = std::max(data_.reach, bone.distance + own * bone.scale);
            }
        }
    }

    void ReadAnimation(const std::string& name, const Json& json) {
        using Fields = const Json::Array&;
        SkeletonAnimation& animation = data_.animations.emplace_back(name, json.At("duration").AsFloat());
        const auto pair = [](Fields key) { return Vec2{key[1].AsFloat(), key[2].AsFloat()}; };
        for (const auto& [boneName, keys] : MembersOf(json, "bones")) {
            const int bone = Bone(boneName);
            ReadTimeline(keys.Find("translate"), bone, 2, animation.translations, pair);
            ReadTimeline(keys.Find("scale"), bone, 2, animation.scales, pair);
            ReadTimeline(keys.Find("rotate"), bone, 1, animation.rotations,
                         [](Fields key) { return key[1].AsFloat(); });
        }
        for (const auto& [slotName, keys] : MembersOf(json, "slots")) {
            const int slot = Slot(slotName);
            ReadTimeline(keys.Find("attachment"), slot, 1, animation.attachments, [&](Fields key) {
                // A null name becomes the empty one, which Attachment turns into kNothing: the key
                // empties the slot.
                return Attachment(slot, key[1].IsNull() ? "" : key[1].AsString());
            });
            ReadTimeline(keys.Find("color"), slot, 1, animation.colors,
                         [](Fields key) { return ReadColor(key[1].AsString()); });
        }
        for (const Json::Array& event : Optional<std::vector<Json::Array>>(json, "events")) {
            animation.events.push_back({event.at(0).AsFloat(), event.at(1).AsString()});
        }
    }

    void MeasureBones() {
        // Room for the back ease, which passes its end by a tenth of the way. Going from -10 to 10
        // it reaches 12, which is 1.2 times the larger key.
        constexpr float kEaseOvershoot = 1.2f;
        extents_.resize(data_.boneParents.size());
        for (const SkeletonAnimation& animation : data_.animations) {
            for (const auto& [bone, keys] : animation.translations) {
                float& most = extents_[bone].distance;
                for (const auto& key : keys) most = std::max(most, key.value.Length() * kEaseOvershoot);
            }
            for (const auto& [bone, keys] : animation.scales) {
                float& most = extents_[bone].scale;
                // Scale is stretched away from 1, its resting value: a key of 2 counts as 2.2. A
                // key of 0.5 gives 0.4 and loses to the starting 1, so shrinking never lowers the
                // bound.
                for (const auto& key : keys)
                    most = std::max(most, Lerp(1, Larger(key.value), kEaseOvershoot));
            }
        }
        // Goes from parents to children in place: the parent's entry is already final while this
        // bone's still holds its animated part.
        for (std::size_t i = 0; i < extents_.size(); ++i) {
            const Extent parent = data_.boneParents[i] < 0 ? Extent{} : extents_[data_.boneParents[i]];
            const BonePose& setup = data_.setup.bones[i];
            // With a parent at distance 10 and scale 2, a bone placed 5 away and animated by up to
            // 6 gets 10 + 2 * (5 + 6) = 32.
            extents_[i] = {parent.distance + parent.scale * (setup.position.Length() + extents_[i].distance),
                           parent.scale * Larger(setup.scale) * extents_[i].scale};
        }
    }

    SkeletonData data_;
    std::map<std::string, int> bones_;
    std::map<std::pair<int, std::string>, int> attachments_;
    std::vector<Extent> extents_;
};

}  // namespace

SkeletonData ReadSkeleton(std::string name, const Json& json) {
    return Reader().Read(std::move(name), json);
}
