/*
 * Simulates and draws falling snow. A timer that runs only while the node is shown calls update()
 * each frame, which ages and moves the flakes, drops the expired ones, spawns new ones and marks
 * the node dirty; draw() then paints the list without changing it. All randomness comes from one
 * generator in the state, so the order of the random draws is part of the result.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace engine {

namespace {

// Must not be zero: xorshift turns zero into zero, and spread() would then return -1 for good.
constexpr std::uint32_t kSeed = 0x2545f491u;
// With the variation below, sizes run from 5 to 15 and directions from -95 to -85 degrees, where
// -90 is straight down.
constexpr float kStartSize = 10;
constexpr float kStartSizeVar = 5;
constexpr float kAngleVarDegrees = 5;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

struct ParticleSnow::State {
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float age;
        float life;
        Color4F color;
    };

    // xorshift32: the same flakes on every run.
    std::uint32_t random = kSeed;
    // The fraction of a flake still owed. At 10 a second and 60 frames a second each frame adds
    // about 0.167, so a flake appears roughly every sixth frame.
    float emitCarry = 0;
    std::vector<Particle> particles;
    Texture* texture = nullptr;

    // Uniform in [-1, 1].
    float spread() {
        random ^= random << 13;
        random ^= random >> 17;
        random ^= random << 5;
        return static_cast<float>(random) / 2147483647.5f - 1.0f;
    }
};

std::unique_ptr<ParticleSnow> ParticleSnow::create() { return std::make_unique<ParticleSnow>(); }

// The emitter sits just above the top edge of the canvas and spawns across
// its whole width.
ParticleSnow::ParticleSnow() : m_state(std::make_unique<State>()) {
    const Size design = Director::shared().designSize();
    setPosition(Vec2{design.width / 2, design.height + 10});
    // Snow falls only while it can be seen: a hidden popup costs nothing and
    // never wakes the loop.
    scheduleWhileShown("engine.particles", 0, [this](float dt) { update(dt); });
}

// Defined here because State is only declared in the header, and unique_ptr needs the complete
// type to delete it.
ParticleSnow::~ParticleSnow() = default;

void ParticleSnow::setTexture(const std::string& assetPath) {
    m_texturePath = assetPath;
    m_state->texture = TextureCache::shared().addImage(assetPath);
    markDirty();
}

std::size_t ParticleSnow::liveParticleCount() const { return m_state->particles.size(); }

void ParticleSnow::update(float dt) {
    if (dt <= 0) return;
    State& s = *m_state;
    for (auto& p : s.particles) {
        p.age += dt;
        // Velocity is updated before position, so a flake moves with the speed it has at the end
        // of the step.
        p.velocity = p.velocity + m_gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // Expired flakes go before new ones are spawned, so their places under m_total can be filled
    // in the same step.
    std::erase_if(s.particles, [](const State::Particle& p) { return p.age >= p.life; });

    const Size design = Director::shared().designSize();
    s.emitCarry += m_emissionRate * dt;
    while (s.emitCarry >= 1 && static_cast<int>(s.particles.size()) < m_total) {
        s.emitCarry -= 1;
        State::Particle p{};
        // Positions are relative to the emitter at the middle of the top edge, so half the width
        // either way spans the canvas.
        p.position = Vec2{s.spread() * design.width / 2, 0};
        const float angle = (-90 + kAngleVarDegrees * s.spread()) * kDegreesToRadians;
        const float speed = m_speed + m_speedVar * s.spread();
        p.velocity = Vec2{std::cos(angle) * speed, std::sin(angle) * speed};
        p.size = std::max(0.0f, kStartSize + kStartSizeVar * s.spread());
        // The floor keeps the life above zero, because draw() divides the age by it.
        p.life = std::max(0.01f, m_life + m_lifeVar * s.spread());
        // Braces evaluate their elements left to right, so the four random draws keep a fixed
        // order; function arguments would not guarantee that.
        p.color = Color4F{clamp01(m_startColor.r + m_startColorVar.r * s.spread()),
                          clamp01(m_startColor.g + m_startColorVar.g * s.spread()),
                          clamp01(m_startColor.b + m_startColorVar.b * s.spread()),
                          clamp01(m_startColor.a + m_startColorVar.a * s.spread())};
        s.particles.push_back(p);
    }
    // More than one can be left only when the list is full. Trimming the backlog stops a burst of
    // flakes once places become free.
    if (s.emitCarry > 1) s.emitCarry = 1;
    if (!s.particles.empty()) markDirty();
}

void ParticleSnow::draw(Renderer& renderer, const DrawState& state) {
    for (const auto& p : m_state->particles) {
        // Each flake fades out over its life.
        const float alpha = p.color.a * (1 - p.age / p.life) * state.opacity;
        const float w = p.size * state.scaleX;
        const float h = p.size * state.scaleY;
        // A flake's position is its centre, so half the scaled size is taken off each side.
        const Rect destination{state.origin.x + p.position.x * state.scaleX - w / 2,
                               state.origin.y + p.position.y * state.scaleY - h / 2, w, h};
        const Color3B tint{static_cast<std::uint8_t>(p.color.r * 255),
                           static_cast<std::uint8_t>(p.color.g * 255),
                           static_cast<std::uint8_t>(p.color.b * 255)};
        if (m_state->texture != nullptr) {
            renderer.drawTexture(*m_state->texture, Rect{}, destination, alpha, tint, false);
        } else {
            renderer.fillRect(destination,
                              Color4B{tint.r, tint.g, tint.b, static_cast<std::uint8_t>(alpha * 255)});
        }
    }
}

}  // namespace engine
