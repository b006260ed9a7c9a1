/*
 * Emits particles by a clock and draws each one as a function of its number and age, so no motion
 * is stored from frame to frame. Play restarts the clock and takes a new seed. Draw first lets
 * Emit add the births since the last frame and drop the dead, then DrawParticle works out
 * position, turn, size and colour anew.
 */
#include "engine/render/Particles.h"

#include "engine/base/Random.h"
#include "engine/render/Painter.h"
#include "engine/scene/Schema.h"

#include <limits>

namespace qv {
namespace {

constexpr float kMostAtOnce = 500;
/// The last part of a life, in which a particle fades.
constexpr float kFadingShare = 0.4f;

// Shared by all effects, so that two started at the same moment still get different seeds.
uint32_t nextSeed = 0;

} // namespace

REGISTER_COMPONENT(Particles);

void Particles::Describe(Schema<Particles>& schema)
{
    schema.Base<Graphic>()
        .Required("sprite", &Particles::sprite)
        .Field("burst", &Particles::burst)
        .Field("rate", &Particles::rate)
        .Field("duration", &Particles::duration)
        .Field("life", &Particles::life)
        .Field("speed", &Particles::speed)
        .Field("angle", &Particles::angle)
        .Field("size", &Particles::size)
        .Field("spin", &Particles::spin)
        .Field("area", &Particles::area)
        .Field("gravity", &Particles::gravity)
        .Field("drag", &Particles::drag)
        .Field("endSize", &Particles::endSize)
        .Field("endColor", &Particles::endColor)
        .Field("aligned", &Particles::aligned)
        .Field("trail", &Particles::trail)
        .Field("unscaled", &Particles::unscaled);
}

void Particles::OnLoad()
{
    if (!sprite || life.x <= 0 || life.y < life.x)
        throw DataError("particles need a sprite, and a life above 0 with the least first");
    // The longest life bounds how many overlap: a burst of 100 and a rate of 200 with lives up to
    // 2 make 500, which just passes.
    if (burst < 0 || rate < 0 || static_cast<float>(burst) + rate * life.y > kMostAtOnce)
        throw DataError("this is no sensible number of particles");
}

double Particles::Now() const
{
    return unscaled ? Time::UnscaledNow() : Time::Now();
}

void Particles::Play()
{
    particles.clear();
    startTime = Now();
    stopTime = duration > 0 ? duration : std::numeric_limits<float>::infinity();
    seed = ++nextSeed;
    emitted = 0;
    // A negative time tells Emit that the burst is still due.
    lastTime = -1;
}

void Particles::Stop()
{
    // Can only bring the end forward; particles already born live out their time.
    stopTime = std::min(stopTime, static_cast<float>(Now() - startTime));
}

void Particles::Emit(float time)
{
    const Vec2 origin = Position();
    const auto first = static_cast<uint32_t>(burst);
    if (lastTime < 0) {
        lastOrigin = origin;
        for (uint32_t i = 0; i < first; ++i)
            particles.push_back({i, 0, origin});
    }
    // Those that were born and died since the last frame are skipped.
    emitted = std::max(emitted, static_cast<uint32_t>(std::max(0.0f, time - life.y) * rate));
    // At a rate of 10 with lives up to 2, a jump to time 5 resumes at number 30 and stops before
    // 50. A rate of 0 never enters the loop, so nothing is divided by it.
    for (; static_cast<float>(emitted) < std::min(time, stopTime) * rate; ++emitted) {
        const float birth = static_cast<float>(emitted) / rate;
        const float progress = time > lastTime ? (birth - lastTime) / (time - lastTime) : 1;
        // Births are spread along the path since the last frame: one halfway through the interval
        // starts halfway along.
        particles.push_back({first + emitted, birth, Lerp(lastOrigin, origin, progress)});
    }
    // The longest life decides here; DrawParticle hides those whose own life ended sooner.
    std::erase_if(particles, [&](const Particle& particle) { return time - particle.birth >= life.y; });
    lastTime = time;
    lastOrigin = origin;
}

void Particles::Draw(Painter& painter)
{
    painter.Use(*this);
    const Raster* raster = painter.Find(*sprite.Get(), std::max(size.x, size.y));
    // Emit is not reached without a raster, so the burst waits for the first frame that has one.
    if (!raster)
        return;
    const auto time = static_cast<float>(Now() - startTime);
    Emit(time);
    for (const Particle& particle : particles)
        DrawParticle(painter, *raster, particle, time - particle.birth);
}

void Particles::DrawParticle(Painter& painter, const Raster& raster, const Particle& particle, float age) const
{
    // A particle's own generator gives it the same traits in every frame.
    RandomGenerator random((uint64_t{seed} << 32 | particle.number) * 0x9e3779b97f4a7c15);
    // The order of the draws is part of the result: one added or moved changes the traits drawn
    // after it.
    const auto draw = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    const float progress = age / draw(life);
    if (progress >= 1)
        return;

    const float heading = draw(angle) * kRadiansPerDegree;
    const Vec2 launch = Vec2(std::cos(heading), std::sin(heading)) * draw(speed);
    // Speed decays exponentially and the distance is its integral: with a drag of 2, at age 1,
    // about 0.43 of the launch speed instead of 1.
    const float slowing = std::exp(-drag * age);
    Vec2 position = random.InsideUnitCircle() * area * 0.5f;
    position += launch * (drag > 0 ? (1 - slowing) / drag : age) + gravity * (age * age / 2);
    position *= kPixelsPerUnit * painter.PixelSize();
    // The origin is in world space; the inverse brings it into the object's own, so the particle
    // stays behind when the object moves.
    if (trail)
        position += Object().ToWorld().Inverse()(particle.origin);

    const Vec2 velocity = launch * slowing + gravity * age;
    float degrees = aligned ? std::atan2(velocity.y, velocity.x) / kRadiansPerDegree : 0;
    if (spin != Vec2())
        degrees += draw({0, 360});
    degrees += draw(spin) * age;

    const float scale = draw(size) * Lerp(1.0f, endSize, progress) * painter.PixelSize();
    Color shown = color * Lerp(kWhite, endColor, progress);
    // Full until 0.6 of the life, then falling evenly: at 0.8 it is 0.2 / 0.4, or half.
    shown.a *= std::min(1.0f, (1 - progress) / kFadingShare);
    painter.Picture(raster, Affine::Of(position, degrees, Vec2(scale)), shown);
}

} // namespace qv
