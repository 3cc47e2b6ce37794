/*
 * Keeps one list of enabled colliders for all zones, which each zone tests against its own
 * rectangle on late update. Exits are reported before entries, and contacts_ holds what has
 * entered and not yet left, so that an overlap that lasts is reported once.
 */
#include "engine/scene/trigger_zone.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace {

std::vector<Ref<Collider2D>> enabledColliders;

}  // namespace

void Collider2D::OnEnable() {
    enabledColliders.emplace_back(*this);
}

void Collider2D::OnDisable() {
    std::erase_if(enabledColliders, [this](const Ref<Collider2D>& each) { return each.Get() == this; });
}

bool TriggerZone::Touches(const Collider2D* collider) const {
    return IsLive() && collider && collider->IsLive() &&
           collider->GetTransform().WorldRect().Overlaps(GetTransform().WorldRect());
}

void TriggerZone::OnLateUpdate() {
    EndLostContacts();
    // A copy, because a hook may switch colliders on and off.
    for (const Ref<Collider2D>& collider : std::vector(enabledColliders)) {
        const auto isIt = [&](const Contact& contact) { return contact.collider.Get() == collider.Get(); };
        if (!Touches(collider) || std::ranges::any_of(contacts_, isIt)) continue;
        // Recorded before the hook runs, so that a hook that disables the zone still gets the
        // matching exit from OnDisable.
        contacts_.push_back({collider, collider->tag});
        OnTriggerEnter2D(collider->tag);
    }
}

void TriggerZone::OnDisable() {
    // The list is emptied first, so a hook that leads back here finds nothing to end twice.
    for (const Contact& contact : std::exchange(contacts_, {})) OnTriggerExit2D(contact.tag);
}

void TriggerZone::EndLostContacts() {
    std::vector<Contact> lost;
    for (Contact& contact : std::exchange(contacts_, {})) {
        (Touches(contact.collider) ? contacts_ : lost).push_back(std::move(contact));
    }
    // Hooks run only once contacts_ is rebuilt, since one may disable the zone and empty it.
    for (const Contact& contact : lost) OnTriggerExit2D(contact.tag);
}
