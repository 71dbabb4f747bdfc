#pragma once
// A particle emitter with the snowfall preset: particles spawn along the top
// edge of the canvas and drift down. The preset's values may be changed
// after creation. The simulation is deterministic (its own seeded generator,
// never lrand48) so that headless runs repeat exactly.

#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

class ParticleSnow : public Node {
public:
    static std::unique_ptr<ParticleSnow> create();
    ParticleSnow();
    ~ParticleSnow() override;

    int totalParticles() const { return m_total; }
    void setLife(float life) { m_life = life; }
    float life() const { return m_life; }
    void setLifeVar(float lifeVar) { m_lifeVar = lifeVar; }
    void setGravity(Vec2 gravity) { m_gravity = gravity; }
    void setSpeed(float speed) { m_speed = speed; }
    void setSpeedVar(float speedVar) { m_speedVar = speedVar; }
    void setStartColor(Color4F color) { m_startColor = color; }
    Color4F startColor() const { return m_startColor; }
    void setStartColorVar(Color4F color) { m_startColorVar = color; }
    void setEmissionRate(float rate) { m_emissionRate = rate; }
    void setTexture(const std::string& assetPath);
    const std::string& texturePath() const { return m_texturePath; }
    std::size_t liveParticleCount() const;

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct State;
    void update(float dt);
    int m_total = 700;
    float m_life = 45;
    float m_lifeVar = 15;
    Vec2 m_gravity{0, -1};
    float m_speed = 5;
    float m_speedVar = 1;
    Color4F m_startColor{1, 1, 1, 1};
    Color4F m_startColorVar{0, 0, 0, 0};
    float m_emissionRate = 10;
    std::string m_texturePath;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
