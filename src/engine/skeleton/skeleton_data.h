#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/tween/ease.h"

struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct SlotPose {
    static constexpr int kNothing = -1;

    // Stands for one attachment name of this slot; skins are indexed by it.
    int attachment = kNothing;
    Color color;
};

struct SkeletonPose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
};

struct SkeletonAnimation {
    template <class Value>
    struct Key {
        float time;
        Value value;
        // On the way to the next key.
        Ease ease = Ease::Linear;
        bool holds = false;
    };
    template <class Value>
    struct Timeline {
        int target;  // a bone or a slot
        std::vector<Key<Value>> keys;
    };
    struct Event {
        float time;
        std::string name;
    };

    // Sets what has a key at or before that time; the rest of the pose stays.
    void Apply(float time, const SkeletonPose& setup, SkeletonPose& pose) const;

    std::string name;
    float duration = 0;
    std::vector<Timeline<Vec2>> translations;
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> scales;
    std::vector<Timeline<int>> attachments;
    std::vector<Timeline<Color>> colors;
    std::vector<Event> events;
};

// What all skeletons of one kind share. It lasts as long as the program.
struct SkeletonData {
    struct Slot {
        std::string name;
        int bone;
    };
    struct Attachment {
        Sprite sprite;
        Affine toBone;
    };
    struct Skin {
        std::string name;
        // By SlotPose::attachment; without a sprite where this skin has nothing.
        std::vector<Attachment> attachments;
    };

    // Null, or -1, when there is none of that name.
    const Skin* FindSkin(std::string_view skinName) const;
    const SkeletonAnimation* FindAnimation(std::string_view animationName) const;
    int FindSlot(std::string_view slotName) const;

    std::string name;
    std::vector<int> boneParents;  // -1 for a root; parents come first
    std::vector<Slot> slots;       // in draw order
    SkeletonPose setup;
    std::vector<Skin> skins;
    const Skin* defaultSkin = nullptr;
    std::vector<SkeletonAnimation> animations;
    // No skin in any pose draws farther from the origin.
    float reach = 0;
};

// A skeleton's data, or none. Cheap to copy; the file is read when the data is first needed.
class SkeletonDataAsset {
public:
    SkeletonDataAsset() = default;
    SkeletonDataAsset(std::nullptr_t) {}

    // A baked skeleton. An empty name gives none; so does an unknown one, with a warning.
    static SkeletonDataAsset Load(std::string_view name);
    // From the baked form, and from then on what Load gives for that name. Throws when it is unsound.
    static SkeletonDataAsset Define(const std::string& name, const Json& json);

    explicit operator bool() const { return entry_ != nullptr; }
    // Without bones, skins or animations when there is none.
    const SkeletonData& Data() const;
    const SkeletonData* operator->() const { return &Data(); }

    Json ToJson() const;
    void FromJson(const Json& name);

    friend bool operator==(SkeletonDataAsset, SkeletonDataAsset) = default;

    struct Entry;

private:
    Entry* entry_ = nullptr;
};

// Names one animation of some skeleton data.
struct AnimationReference {
    SkeletonDataAsset asset;
    std::string name;
    REFLECT(asset, name)
};
