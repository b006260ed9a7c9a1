#pragma once

#include "engine/anim/Clip.h"
#include "engine/render/SpriteRef.h"

#include <span>
#include <unordered_map>

namespace qv {

class ArtFile;

/// An art file bound to its rig: which bone carries each piece, and where the bones are in a pose. Lengths are
/// reference pixels with y up.
class Skeleton {
public:
    struct Piece {
        SpriteRef sprite;
        size_t bone = 0;
        Vec2 pivot;
    };

    struct PosedBone {
        /// From the figure at rest to the figure in its pose.
        Affine motion;
        float alpha = 1;
    };

    static constexpr size_t kRoot = 0;

    /// It stays loaded. Throws DataError.
    static const Skeleton& Load(std::string_view file);

    bool HasBone(std::string_view bone) const { return FindBone(bone) < bones.size(); }
    /// One entry a bone; good until the next call on any skeleton.
    std::span<const PosedBone> Solve(const Pose& pose) const;

    std::string name;
    const Rig* rig = nullptr;
    /// Back to front.
    std::vector<Piece> pieces;

private:
    /// Parents come before their children.
    struct Bone {
        std::string name;
        size_t parent = kRoot;
        Vec2 pivot;
    };

    struct Channels {
        Vec2 shift;
        float degrees = 0;
        Vec2 scale{1, 1};
        float alpha = 1;
    };

    explicit Skeleton(const ArtFile& file);

    void AddChildren(size_t parent, const ArtFile& file);
    size_t FindBone(std::string_view bone) const;
    void Sample(const Clip* clip, float time, std::vector<Channels>& channels) const;

    float unit = 1;
    std::vector<Bone> bones;
    /// For each clip played so far, the bone of each track.
    mutable std::unordered_map<const Clip*, std::vector<size_t>> trackBones;
};

/// The name of an art file, or "" for none.
void ReadValue(const Json& json, const Skeleton*& skeleton);

} // namespace qv
