#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

// Lets trigger zones notice its object's rectangle while it is enabled.
class Collider2D : public Component {
public:
    std::string tag;

    void OnEnable() override;
    void OnDisable() override;
};

// Hears, late in each frame, of the colliders that have come to overlap its object's rectangle and of those
// that no longer do. Switching either one off ends their contact.
class TriggerZone : public Component {
public:
    virtual void OnTriggerEnter2D(std::string_view otherTag) = 0;
    virtual void OnTriggerExit2D(std::string_view otherTag) = 0;

    void OnLateUpdate() override;
    void OnDisable() override;

private:
    // With the tag, since a contact's end may be heard after its collider has gone.
    struct Contact {
        Ref<Collider2D> collider;
        std::string tag;
    };

    bool Touches(const Collider2D* collider) const;
    void EndLostContacts();

    std::vector<Contact> contacts_;
};
