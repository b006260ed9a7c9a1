#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/SpriteRef.h"

#include <cstdint>

namespace qv {

struct Raster;

/// Sparks, smoke and embers. It starts anew whenever it is enabled. Particles exist only in the picture: they are
/// worked out when drawn, and nothing of the game can depend on them.
class Particles final : public Graphic {
public:
    static void Describe(Schema<Particles>& schema);

    void Play();
    /// Emits no more; what is in the air lives on.
    void Stop();

    void OnLoad() override;
    void OnEnable() override { Play(); }
    void Draw(Painter& painter) override;

private:
    struct Particle {
        uint32_t number = 0;
        /// Seconds after Play.
        float birth = 0;
        /// Where the emitter was then.
        Vec2 origin;
    };

    double Now() const;
    void Emit(float time);
    void DrawParticle(Painter& painter, const Raster& raster, const Particle& particle, float age) const;

    SpriteRef sprite;
    int burst = 0;
    float rate = 0;
    float duration = 0;
    // Ranges to draw from.
    Vec2 life{0.5f, 0.5f};
    Vec2 speed;
    Vec2 angle{0, 360};
    Vec2 size{1, 1};
    Vec2 spin;
    Vec2 area;
    Vec2 gravity;
    float drag = 0;
    float endSize = 1;
    Color endColor = kWhite;
    bool aligned = false;
    bool trail = false;
    bool unscaled = false;

    std::vector<Particle> particles;
    double startTime = 0;
    float stopTime = 0;
    uint32_t seed = 0;
    uint32_t emitted = 0;
    /// The moment and the place of the last Emit; negative before the first.
    float lastTime = -1;
    Vec2 lastOrigin;
};

} // namespace qv
