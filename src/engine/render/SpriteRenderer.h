#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/SpriteRef.h"

namespace qv {

/// A picture at its own size, with its pivot on the object.
class SpriteRenderer final : public Graphic {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    void Draw(Painter& painter) override;

    SpriteRef sprite;
    bool flipX = false;
};

} // namespace qv
