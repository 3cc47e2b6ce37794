#pragma once

#include "engine/platform/input.h"
#include "support/stand_in_test.h"

// A running engine with the stand-ins, and a finger for their cards.
class TestAdFixture : public StandInTest {
protected:
    using Ads = StandInSettings::Ads;

    static StandInSettings& Settings() { return Services::Get<StandInSettings>(); }

    // The active objects of that name, in drawing order.
    static std::vector<Object*> AllActive(std::string_view name) {
        std::vector<Object*> found;
        for (Object* root : Scenes::Roots()) Collect(*root, name, found);
        return found;
    }
    static Object* Active(std::string_view name) {
        const auto found = AllActive(name);
        return found.empty() ? nullptr : found.back();
    }

    // Through the real input path, and long enough for any report to arrive.
    void Tap(std::string_view name) {
        Object* target = Active(name);
        ASSERT_TRUE(target) << name;
        Input::Press(target->GetTransform().WorldRect().Center());
        Input::Release(target->GetTransform().WorldRect().Center());
        Settle();
    }
    void Settle() { RunFrames(8); }

private:
    static void Collect(Object& object, std::string_view name, std::vector<Object*>& found) {
        if (!object.ActiveInHierarchy()) return;
        if (object.Name() == name) found.push_back(&object);
        for (Object* child : object.Children()) Collect(*child, name, found);
    }
};
