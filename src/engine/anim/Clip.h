#pragma once

#include "engine/time/Ease.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

template <class T>
class Schema;

/// One number of a bone or object over time.
struct Track {
    enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Scale, Alpha, Active };

    struct Key {
        float time = 0;
        float value = 0;
        /// Shapes the way to this key.
        Ease ease = Ease::InOutSine;
    };

    /// Holds the first and the last value outside the keys.
    float At(float time) const;

    std::string target;
    Channel channel = Channel::X;
    std::vector<Key> keys;
};

void ReadValue(const Json& json, std::vector<Track>& tracks);

struct Clip {
    static void Describe(Schema<Clip>& schema);

    float length = 0;
    bool loop = false;
    /// Named moments, to which animators tie their events.
    std::map<std::string, float, std::less<>> marks;
    /// Bones of a figure, relative to their rest: art units with y down, degrees clockwise.
    std::vector<Track> tracks;
    /// Objects below the animator ("" is its own): their anchored position, local rotation and scale, opacity and
    /// activity.
    std::vector<Track> objects;
};

/// The bones that a kind of figure has, and the clips that move them.
struct Rig {
    static void Describe(Schema<Rig>& schema);

    /// Each bone's parent; "root" is the figure itself.
    std::map<std::string, std::string, std::less<>> bones;
    std::map<std::string, Clip, std::less<>> clips;
};

/// A moment of a clip, with what is left of the clip before it.
struct Pose {
    const Clip* clip = nullptr;
    float time = 0;
    const Clip* previousClip = nullptr;
    float previousTime = 0;
    float previousWeight = 0;
};

/// What an animator moves besides objects. It only stores the pose; the bones are worked out when it is drawn.
class IPosable {
public:
    virtual ~IPosable() = default;

    /// Null for a figure whose pieces are its only bones. May be asked before the figure's own OnLoad.
    virtual const Rig* GetRig() const = 0;
    virtual bool HasBone(std::string_view bone) const = 0;

    Pose pose;
    /// Set while an upper layer of the animator shows another figure in its place.
    bool replaced = false;
};

} // namespace qv
