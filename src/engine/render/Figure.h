#pragma once

#include "engine/anim/Clip.h"
#include "engine/render/Graphic.h"

namespace qv {

class Skeleton;

/// The pieces of an art file, moved by an animator's clips. The bones are those of the rig that the file names; in a
/// file without one, each piece is a bone below "root".
class Figure final : public Graphic, public IPosable {
public:
    static void Describe(Schema<Figure>& schema);

    /// Shows another file, such as "soldiers/viking", or with "" nothing. The pose stays, so an animator goes on with
    /// the clips of the first file's rig. Throws DataError when there is no such file.
    void SetArt(std::string_view file);
    std::string_view Art() const;
    /// Repeats a clip of its rig, also while the game is paused; for a figure without an animator, as in a dialog.
    /// It holds across SetArt. Throws DataError when the rig has no such clip.
    void Loop(std::string_view clip);

    const Rig* GetRig() const override;
    bool HasBone(std::string_view bone) const override;

    void OnLoad() override;
    void Draw(Painter& painter) override;

    bool flipX = false;
    /// The width of the soft shadow at its feet, in world units; 0 for none.
    float shadow = 0;

private:
    void DrawShadow(Painter& painter, float alpha) const;

    const Skeleton* skeleton = nullptr;
    std::string loopName;
    const Clip* loop = nullptr;
};

} // namespace qv
