#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

// Bursts of sprites that fly from anywhere in its rectangle, tumble and fade. It runs on the unscaled clock.
class ParticleEffect : public Graphic {
public:
    // Each particle draws its own value from this.
    struct Range {
        float min = 0;
        float max = 0;
    };

    // Adds a burst to whatever is still flying.
    void Play();
    // Takes every particle away.
    void Stop();
    bool IsPlaying() const { return !particles_.empty(); }

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void Draw(DrawList& list) override;

    // A particle takes one of each. Without sprites it is a strip of confetti.
    std::vector<Sprite> sprites;
    std::vector<Color> colors{kWhite};
    bool playOnEnable = false;
    // Above 0, each burst is followed by another after that long, until it is stopped.
    float repeatSeconds = 0;
    int count = 30;
    Range lifetime{0.7f, 1.2f};
    Range size{30, 60};       // the longer side
    Range direction{0, 360};  // 90 is up
    Range speed{500, 1300};
    Range spin{-360, 360};
    float gravity = 1400;
    // How fast the air slows a particle, per second.
    float drag = 2;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        float size;
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float lifetime;
        float age = 0;
    };

    Routine Repeat();
    void DrawParticles(DrawList& list) const;

    std::vector<Particle> particles_;
};
