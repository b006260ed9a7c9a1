/*
 * Binds the pieces of an art file to bones once per file, then poses those bones on request. The
 * constructor builds the bone list, from the rig if the file names one and otherwise from the
 * pieces themselves. Solve has Sample turn a clip's tracks into channels for each bone, blends in
 * the previous clip, and multiplies the motions down from the root. Its working buffers are shared
 * by all skeletons, so a result has to be used before the next call.
 */
#include "engine/render/Skeleton.h"

#include "engine/render/ArtFile.h"
#include "engine/scene/Schema.h"

#include <fmt/format.h>

namespace qv {
namespace {

/// From an art file's units, with y down.
Vec2 ToPixels(Vec2 point, float unit)
{
    return {point.x * unit, -point.y * unit};
}

} // namespace

const Skeleton& Skeleton::Load(std::string_view file)
{
    static std::map<std::string, Skeleton, std::less<>> loaded;
    auto entry = loaded.find(file);
    // Nodes of a std::map never move, so references handed out earlier stay good as more files are
    // loaded.
    if (entry == loaded.end())
        entry = loaded.emplace(file, Skeleton(ArtFile::Load(file))).first;
    return entry->second;
}

Skeleton::Skeleton(const ArtFile& file) : name(file.name), unit(file.scale), bones{{"root"}}
{
    if (!file.rig.empty()) {
        rig = &*Asset<Rig>::Load("rigs/" + file.rig);
        AddChildren(kRoot, file);
    } else {
        // Without a rig, each piece that names no bone becomes a bone of its own under the root,
        // turning about its own pivot.
        for (const ArtFile::Piece& piece : file.pieces) {
            if (piece.bone.empty() && !HasBone(piece.id))
                bones.push_back({piece.id, kRoot, ToPixels(piece.pivot, unit)});
        }
    }

    const std::vector<SpriteRef> sprites = SpriteRef::LoadPieces(name);
    for (const ArtFile::Piece& piece : file.pieces) {
        // A bone with the piece's own id wins over the one that the piece names; "body" is the
        // last resort.
        const std::string bone = HasBone(piece.id) ? piece.id : piece.bone.empty() ? "body" : piece.bone;
        if (!HasBone(bone))
            throw DataError(fmt::format("art/{}.svg: there is no bone \"{}\" for \"{}\"", name, bone, piece.id));
        // pieces.size() is still the index of the current piece here, which relies on LoadPieces
        // returning one sprite per piece in file order.
        pieces.push_back({sprites[pieces.size()], FindBone(bone), ToPixels(piece.pivot, unit)});
    }
}

void Skeleton::AddChildren(size_t parent, const ArtFile& file)
{
    // The rig may list its bones in any order, since each call scans them all for children of one
    // parent. HasBone skips names already added, which also ends the recursion if the rig's
    // parents form a loop. A bone without a piece takes over its parent's pivot.
    for (const auto& [bone, parentName] : rig->bones) {
        if (parentName != bones[parent].name || HasBone(bone))
            continue;
        const ArtFile::Piece* piece = file.FindPiece(bone);
        bones.push_back({bone, parent, piece ? ToPixels(piece->pivot, unit) : bones[parent].pivot});
        AddChildren(bones.size() - 1, file);
    }
}

size_t Skeleton::FindBone(std::string_view bone) const
{
    // Gives bones.size() for an unknown name, which HasBone and the spare entry in Sample rely on.
    return static_cast<size_t>(std::ranges::find(bones, bone, &Bone::name) - bones.begin());
}

void Skeleton::Sample(const Clip* clip, float time, std::vector<Channels>& channels) const
{
    // The extra entry takes the tracks of bones that this skeleton lacks.
    channels.assign(bones.size() + 1, {});
    if (!clip)
        return;
    std::vector<size_t>& targets = trackBones[clip];
    // Names are looked up only the first time this skeleton plays the clip; afterwards the list is
    // already as long as the tracks.
    while (targets.size() < clip->tracks.size())
        targets.push_back(FindBone(clip->tracks[targets.size()].target));

    for (size_t i = 0; i < clip->tracks.size(); ++i) {
        const Track& track = clip->tracks[i];
        const float value = track.At(time);
        Channels& bone = channels[targets[i]];
        // Shift and rotation are set, so the last such track wins, while scale and alpha multiply,
        // so that Scale adds to ScaleX, and Active to Alpha.
        switch (track.channel) {
        case Track::Channel::X:
            bone.shift.x = value;
            break;
        case Track::Channel::Y:
            bone.shift.y = value;
            break;
        case Track::Channel::Rotation:
            bone.degrees = value;
            break;
        case Track::Channel::ScaleX:
            bone.scale.x *= value;
            break;
        case Track::Channel::ScaleY:
            bone.scale.y *= value;
            break;
        case Track::Channel::Scale:
            bone.scale *= value;
            break;
        case Track::Channel::Alpha:
            bone.alpha *= value;
            break;
        case Track::Channel::Active:
            // Rounding down keeps the bone hidden between keys of 0 and 1 until the value reaches
            // 1.
            bone.alpha *= std::floor(value);
            break;
        }
    }
}

std::span<const Skeleton::PosedBone> Skeleton::Solve(const Pose& pose) const
{
    static std::vector<Channels> current;
    static std::vector<Channels> previous;
    static std::vector<PosedBone> posed;

    Sample(pose.clip, pose.time, current);
    if (const float weight = pose.previousWeight; weight > 0) {
        Sample(pose.previousClip, pose.previousTime, previous);
        for (size_t i = 0; i < bones.size(); ++i) {
            Channels& to = current[i];
            const Channels& from = previous[i];
            // A weight of 1 is wholly the previous clip. Rotation takes the shorter way round:
            // from 10 to 350 degrees the remainder is 20, so half weight gives 360 and not 180.
            to = {Lerp(to.shift, from.shift, weight),
                  to.degrees + std::remainder(from.degrees - to.degrees, 360.0f) * weight,
                  Lerp(to.scale, from.scale, weight), Lerp(to.alpha, from.alpha, weight)};
        }
    }

    posed.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        const Channels& channels = current[i];
        Affine local = Affine::Of(bone.pivot + ToPixels(channels.shift, unit), -channels.degrees, channels.scale);
        // Moves the origin so that the bone turns and scales about its pivot. With scale 2 and a
        // pivot at x = 10 the origin becomes 10 - 20 = -10, and the pivot stays at 2 * 10 - 10 =
        // 10.
        local.origin = local(-bone.pivot);
        const PosedBone& parent = posed[bone.parent];
        posed[i] = i == kRoot ? PosedBone{local, channels.alpha}
                              : PosedBone{parent.motion * local, parent.alpha * channels.alpha};
    }
    return posed;
}

void ReadValue(const Json& json, const Skeleton*& skeleton)
{
    const std::string& file = json.AsString();
    try {
        skeleton = file.empty() ? nullptr : &Skeleton::Load(file);
    } catch (const DataError& error) {
        json.Fail(error.what());
    }
}

} // namespace qv
