#pragma once

#include "game/mix/body_part.h"

// Dresses a character in a mix's skins and has it dance that mix's dance, for good. Parts hide themselves
// when they are created, so this waits for the first frame.
class MixDancer : public Component {
public:
    MixDancer(LsBody parts, const TypeMixModel& mix) : parts_(parts), mix_(mix) {}

    void OnStart() override;

private:
    LsBody parts_;
    TypeMixModel mix_;
};
