#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// Places its object's active children in a row, a column or a grid, each by its own size. It does so late in any step
/// in which they have changed, and leaves them alone otherwise.
class Layout final : public Component {
public:
    enum class Kind { Row, Column, Grid };
    enum class Align { Start, Center, End };

    static void Describe(Schema<Layout>& schema);

    /// For code that needs the places now.
    void Arrange();

    void OnLoad() override;
    void OnEnable() override { Arrange(); }

private:
    void OnLateUpdate() override;
    bool IsUpToDate() const;

    Kind kind = Kind::Row;
    int columns = 1;
    Vec2 spacing;
    Vec2 padding;
    Align align = Align::Center;
    bool fit = false;
    /// Its own object and the active children, with the sizes they had at the last Arrange.
    std::vector<std::pair<Ref<SceneObject>, Vec2>> arranged;
};

} // namespace qv
