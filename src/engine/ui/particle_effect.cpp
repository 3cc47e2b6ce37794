/*
 * Play appends a burst with randomly drawn values, OnUpdate moves, ages and removes the particles,
 * and Draw works out growth and fade from their age. Positions and velocities are in local space,
 * so particles already flying follow the transform. The component sleeps once the last particle is
 * gone, and Play wakes it. Repetition is a chain in which Play starts Repeat, which waits and
 * calls Play.
 */
#include "engine/ui/particle_effect.h"

#include <algorithm>

#include "engine/routine/random.h"
#include "engine/routine/time.h"
#include "engine/ui/world_renderer.h"

namespace {

// Shares of a particle's life.
constexpr float kGrowing = 0.1f;
constexpr float kFading = 0.35f;

}  // namespace

void ParticleEffect::Play() {
    RandomGenerator random = Random::Fork();
    const auto draw = [&](Range range) { return random.Range(range.min, range.max); };
    // An empty list yields a default value; a null sprite makes DrawParticles draw a strip.
    const auto pick = [&]<class T>(const std::vector<T>& choices) {
        return choices.empty() ? T() : choices[random.Range(0, static_cast<int>(choices.size()))];
    };
    const Rect area = GetTransform().LocalRect();
    for (int i = 0; i < count; ++i) {
        const float angle = draw(direction) * kDegToRad;
        particles_.push_back({.sprite = pick(sprites),
                              .color = pick(colors),
                              .size = draw(size),
                              .position = {draw({area.min.x, area.max.x}), draw({area.min.y, area.max.y})},
                              .velocity = Vec2{std::cos(angle), std::sin(angle)} * draw(speed),
                              .rotation = draw({0, 360}),
                              .spin = draw(spin),
                              .lifetime = draw(lifetime)});
    }
    SetAsleep(false);
    // Restarting under one name lets a manual Play push the next burst back instead of starting a
    // second chain.
    if (repeatSeconds > 0 && IsLive()) RestartRoutine("Repeat", Repeat());
}

void ParticleEffect::Stop() {
    particles_.clear();
    StopRoutine("Repeat");
}

Routine ParticleEffect::Repeat() {
    co_await RealSeconds(repeatSeconds);
    Play();
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEffect::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Exponential decay slows alike at any frame rate: with drag 2, half a second keeps 37% of the
    // speed.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept - Vec2{0, gravity * seconds};
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (particles_.empty()) SetAsleep(true);
}

void ParticleEffect::Draw(DrawList& list) {
    if (particles_.empty()) return;
    const auto* renderer = GetObject().Get<ParticleRenderer>();
    if (!renderer) {
        DrawParticles(list);
    } else if (renderer->Enabled()) {
        renderer->DrawMasked(list, renderer->maskInteraction, [&] { DrawParticles(list); });
    }
}

void ParticleEffect::DrawParticles(DrawList& list) const {
    constexpr Rect kStrip{{-0.5f, -0.25f}, {0.5f, 0.25f}};
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        // The fade factor stays 1 until life 0.65, is half at 0.825 and reaches zero at 1.
        const Color color = particle.color * GetColor() * kWhite.WithAlpha(Clamp01((1 - life) / kFading));
        const Vec2 natural = particle.sprite ? particle.sprite.Size() : kStrip.Size();
        // Dividing by the longer side makes that side `size` units long: a 200 by 100 sprite at
        // size 50 gets scale 0.25, and half that at life 0.05.
        const float scale = particle.size * Clamp01(life / kGrowing) / std::max(natural.x, natural.y);
        const Affine toWorld =
            GetTransform().ToWorld() * Affine::From(particle.position, particle.rotation, {scale, scale});
        if (particle.sprite) {
            list.AddSprite(particle.sprite, toWorld, color);
        } else {
            list.AddRect(toWorld, kStrip, color);
        }
    }
}
