#pragma once

#include <span>

#include "engine/skeleton/skeleton_data.h"

// One sprite of a posed skeleton, in the skeleton's own space.
struct SkeletonPiece {
    const Sprite* sprite;
    Affine place;
    Color color;
};

// One figure made from shared data: what it wears and how it stands. It takes no memory for a pose until
// it leaves the setup pose.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data) : data_(&data) {}

    const SkeletonData& Data() const { return *data_; }

    // Wears all the skins at once, under that name. Later ones win; "default" fills what is left.
    void SetSkin(std::string name, std::vector<const SkeletonData::Skin*> skins);
    const std::string& SkinName() const { return skinName_; }

    void SetToSetupPose();
    void SetSlotsToSetupPose();
    // Lasts until the slots are put in the setup pose; an animation's colour keys go over it. False when
    // there is no such slot.
    bool SetSlotColor(std::string_view slot, Color color);

    const SkeletonPose& Pose() const { return pose_.bones.empty() ? data_->setup : pose_; }
    // Goes back to the setup pose, slot colours kept, for animations to be applied over it.
    SkeletonPose& BeginPose();
    // In draw order, without the overall colour and scale. Good until the next call on any skeleton.
    std::span<const SkeletonPiece> Pieces() const;

    Color color;
    Vec2 scale{1, 1};

private:
    const SkeletonData::Attachment* FindAttachment(int index) const;

    const SkeletonData* data_;
    std::string skinName_;
    std::vector<const SkeletonData::Skin*> skins_;
    SkeletonPose pose_;
    std::vector<std::pair<int, Color>> slotColors_;
};
