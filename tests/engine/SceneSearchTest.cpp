/*
 * Searches a small tree by name and by path and tells the matches apart by their tags, which are
 * unique where the names "a" and "x" repeat at different depths.
 */
#include "SceneFixture.h"

namespace qv {
namespace {

using Scene = SceneFixture;

TEST_F(Scene, FindTakesTheNearestMatchAndTriesEveryPrefixOfAPath)
{
    const auto root = Make(R"({"name": "root", "children": {
        "a": {"children": {"deep": {"children": {"x": {"tag": "a-deep-x"}}}}},
        "b": {"children": {"a": {"children": {"y": {"tag": "b-a-y"}}}, "x": {"tag": "b-x"}}},
        "x": {"tag": "shallow-x"}}})");
    const auto tagOf = [&root](std::string_view path) {
        const Ref<SceneObject> found = root->Find(path);
        return found ? found->tag : "none";
    };
    // Each search runs twice: one that found its match halfway must leave nothing behind for the next.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(tagOf("x"), "shallow-x") << "a child comes before anything deeper";
        EXPECT_EQ(tagOf("a/y"), "b-a-y") << "the first \"a\" has no \"y\", so the next one is tried";
        EXPECT_EQ(tagOf("b/x"), "b-x");
        EXPECT_EQ(tagOf("deep/x"), "a-deep-x");
        // The root's own "a" has only "deep" as a child, so "x" is found one level further down,
        // through "deep", without the path naming it.
        EXPECT_EQ(tagOf("a/x"), "a-deep-x") << "the rest of a path may lie deeper too";
        EXPECT_EQ(tagOf("b/nothing"), "none");
        EXPECT_EQ(tagOf("root"), "none") << "only what lies below is searched";
    }
}

} // namespace
} // namespace qv
