/*
 * Reads clips and rigs from JSON and works out a track's value at a given time. ReadValue turns
 * each named member into one track. It refuses empty or unsorted keys, because Track::At searches
 * them by time.
 */
#include "engine/anim/Clip.h"

#include "engine/scene/Schema.h"

namespace qv {
namespace {

Track::Key ReadKey(const Json& json)
{
    const Json::Array& parts = json.AsArray();
    if (parts.size() != 2 && parts.size() != 3)
        json.Fail("a key is [seconds, value] or [seconds, value, ease]");
    Track::Key key{parts[0].AsFloat(), parts[1].AsFloat()};
    if (parts.size() == 3)
        ReadValue(parts[2], key.ease);
    return key;
}

} // namespace

float Track::At(float time) const
{
    // The first key later than time. Of two keys at one moment the second therefore wins, which
    // makes a jump, and the division below is never by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

void ReadValue(const Json& json, std::vector<Track>& tracks)
{
    for (const auto& [name, keys] : json.AsObject()) {
        // The last dot divides: "a.b.x" is channel x of target "a.b". Without a dot the whole name
        // is the channel and the target is empty.
        const size_t dot = name.rfind('.');
        Track& track = tracks.emplace_back();
        track.target = name.substr(0, dot == std::string::npos ? 0 : dot);
        // The names must keep the order of Track::Channel, since their index is cast to it.
        track.channel = static_cast<Track::Channel>(
            ReadChoice(keys.Replaced(name.substr(dot + 1)), {"x", "y", "rot", "sx", "sy", "scale", "alpha", "active"}));
        for (const Json& key : keys.AsArray())
            track.keys.push_back(ReadKey(key));
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time))
            keys.Fail("a track needs keys, in the order of time");
    }
}

void Clip::Describe(Schema<Clip>& schema)
{
    schema.Required("length", &Clip::length)
        .Field("loop", &Clip::loop)
        .Field("marks", &Clip::marks)
        .Field("tracks", &Clip::tracks)
        .Field("objects", &Clip::objects);
}

void Rig::Describe(Schema<Rig>& schema)
{
    schema.Field("bones", &Rig::bones).Field("clips", &Rig::clips);
}

} // namespace qv
