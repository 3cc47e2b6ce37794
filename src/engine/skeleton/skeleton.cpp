/*
 * Holds one figure's pose and skins over shared data, and turns them into placed sprites. An empty
 * bone list in pose_ stands for the setup pose, which Pose then reads from the shared data.
 * BeginPose makes the figure's own copy for animations to write into, and lays the kept slot
 * colours over it. Pieces reads whichever pose is current.
 */
#include "engine/skeleton/skeleton.h"

#include <ranges>

void Skeleton::SetSkin(std::string name, std::vector<const SkeletonData::Skin*> skins) {
    skinName_ = std::move(name);
    skins_ = std::move(skins);
}

void Skeleton::SetToSetupPose() {
    // The empty bone list alone marks the setup pose; slots left behind are overwritten by the
    // next BeginPose.
    pose_.bones.clear();
    slotColors_.clear();
}

void Skeleton::SetSlotsToSetupPose() {
    if (!pose_.bones.empty()) pose_.slots = data_->setup.slots;
    slotColors_.clear();
}

bool Skeleton::SetSlotColor(std::string_view slot, Color slotColor) {
    const int index = data_->FindSlot(slot);
    if (index < 0) return false;
    // Keeps one entry for each slot, so setting a colour every frame does not grow the list.
    std::erase_if(slotColors_, [index](const auto& entry) { return entry.first == index; });
    slotColors_.emplace_back(index, slotColor);
    // The write below needs the figure's own slots, which a skeleton in the setup pose may not
    // have.
    if (pose_.bones.empty()) BeginPose();
    pose_.slots[index].color = slotColor;
    return true;
}

SkeletonPose& Skeleton::BeginPose() {
    pose_ = data_->setup;
    for (const auto& [slot, slotColor] : slotColors_) pose_.slots[slot].color = slotColor;
    return pose_;
}

std::span<const SkeletonPiece> Skeleton::Pieces() const {
    // Shared by all skeletons to reuse their memory, which is why the next call overwrites the
    // span returned.
    static std::vector<Affine> bones;
    static std::vector<SkeletonPiece> pieces;
    bones.clear();
    pieces.clear();

    const SkeletonPose& pose = Pose();
    for (std::size_t i = 0; i < pose.bones.size(); ++i) {
        const BonePose& bone = pose.bones[i];
        const Affine local = Affine::From(bone.position, bone.rotation, bone.scale);
        const int parent = data_->boneParents[i];
        // Parents precede their children in the data, so the parent's matrix is already in the
        // list.
        bones.push_back(parent < 0 ? local : bones[parent] * local);
    }
    for (std::size_t i = 0; i < pose.slots.size(); ++i) {
        if (const auto* attachment = FindAttachment(pose.slots[i].attachment)) {
            pieces.push_back(
                {&attachment->sprite, bones[data_->slots[i].bone] * attachment->toBone, pose.slots[i].color});
        }
    }
    return pieces;
}

const SkeletonData::Attachment* Skeleton::FindAttachment(int index) const {
    if (index == SlotPose::kNothing) return nullptr;
    const auto has = [index](const SkeletonData::Skin* skin) {
        // A skin's list may be shorter than the index; that counts as having nothing for it.
        return skin && index < std::ssize(skin->attachments) && skin->attachments[index].sprite;
    };
    for (const SkeletonData::Skin* skin : skins_ | std::views::reverse) {
        if (has(skin)) return &skin->attachments[index];
    }
    return has(data_->defaultSkin) ? &data_->defaultSkin->attachments[index] : nullptr;
}
