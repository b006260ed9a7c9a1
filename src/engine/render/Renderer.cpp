#include "engine/render/Renderer.h"

#include "engine/base/Stopwatch.h"
#include "engine/render/Camera.h"
#include "engine/render/Preload.h"
#include "engine/render/Screen.h"

#include <SDL_render.h>
#include <malloc.h>

namespace qv {
namespace {

/// While the window is being dragged to a new size, the old pictures are stretched.
constexpr int kFramesToSettle = 12;
constexpr std::chrono::milliseconds kLongestWait(5);
constexpr int kOwnPagesFrom = 1 << 20;

SDL_Rect ToSdl(const Rect& rect)
{
    const int left = RoundToInt(rect.min.x);
    const int top = RoundToInt(rect.min.y);
    return {left, top, std::max(1, RoundToInt(rect.max.x) - left), std::max(1, RoundToInt(rect.max.y) - top)};
}

} // namespace

Renderer::Renderer(SDL_Renderer& target) : renderer(target), atlas(target)
{
    // Pictures, and the textures that a software GL driver keeps in main memory, are large and live for one scene.
    // From this size on they get pages of their own, which go back to the system when they are freed. Left to itself,
    // the allocator raises that size after each one freed, and the next scene's would then lie among small blocks that
    // live on, so that the heap grew with every scene.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
}

Window::FrameStats Renderer::Prepare(Vec2 pixels, bool complete)
{
    const Stopwatch stopwatch;
    Window::FrameStats stats;
    ++frame;
    const bool afresh = RenewAtlas(pixels.y / Screen::kReferenceHeight);
    Preload(afresh, pixels);
    list.Collect();
    PaintAll(&mesh, pixels);
    std::optional<Atlas::Deadline> deadline;
    if (!afresh && !complete)
        deadline = std::chrono::steady_clock::now() + kLongestWait;
    // Painting again asks for more only where something has just been found to be at rest.
    while (const int made = atlas.Fulfil(deadline)) {
        stats.rasterised += made;
        PaintAll(&mesh, pixels);
    }
    SetPicturesPending(atlas.IsBusy());
    // A scene's pictures pass through far more memory than the game needs afterwards.
    if (afresh)
        malloc_trim(0);
    stats.prepareMs = stopwatch.Milliseconds();
    stats.drawCalls = static_cast<int>(mesh.batches.size());
    return stats;
}

bool Renderer::RenewAtlas(float density)
{
    framesAtDensity =
        density == std::exchange(lastDensity, density) ? std::min(framesAtDensity + 1, kFramesToSettle) : 0;
    const bool resized = density != atlas.Density() && framesAtDensity == kFramesToSettle;
    if (sceneSerial == Screen::SceneSerial() && !resized && !atlas.IsBloated())
        return false;
    sceneSerial = Screen::SceneSerial();
    atlas.Reset(density);
    // The old scene's pictures go back to the system before the new scene's are made, which keeps the peak of a load
    // down to what the larger of the two scenes needs.
    malloc_trim(0);
    return true;
}

void Renderer::Preload(bool afresh, Vec2 pixels)
{
    // The largest first, since in the world they serve for somewhat smaller ones too.
    std::vector<PreloadedSprite> wishes = TakePreloads(afresh);
    std::ranges::stable_sort(wishes, std::greater(), &PreloadedSprite::scale);
    for (const PreloadedSprite& wish : wishes)
        atlas.Ask({wish.sprite.Get(), Atlas::LevelFor(wish.scale), wish.grey, wish.onScreenCanvas});
    if (afresh) {
        list.Collect(true);
        PaintAll(nullptr, pixels);
    }
}

void Renderer::PaintAll(Mesh* target, Vec2 pixels)
{
    Painter painter(atlas, target, Camera::MainView(), pixels, frame);
    for (size_t i = 0; i < list.size(); ++i) {
        list.PrefetchAfter(i);
        painter.Paint(list[i]);
    }
}

void Renderer::Submit(const Rect& area)
{
    SDL_RenderSetViewport(&renderer, nullptr);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);

    const SDL_Rect viewport = ToSdl(area);
    SDL_RenderSetViewport(&renderer, &viewport);
    const Ref<Camera> camera = Camera::Main();
    const glm::vec<4, Uint8> background(
        glm::round((camera ? camera->background : Camera::kDefaultBackground) * 255.0f));
    SDL_SetRenderDrawColor(&renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(&renderer, nullptr);

    constexpr int kStride = sizeof(Mesh::Vertex);
    for (const Mesh::Batch& batch : mesh.batches) {
        const SDL_Rect clip = ToSdl(batch.clip.value_or(Rect()));
        SDL_RenderSetClipRect(&renderer, batch.clip ? &clip : nullptr);
        const Mesh::Vertex& first = mesh.vertices[static_cast<size_t>(batch.firstVertex)];
        SDL_RenderGeometryRaw(&renderer, batch.texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                              batch.vertexCount, mesh.indices.data() + batch.firstIndex, batch.indexCount, sizeof(int));
    }
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_RenderSetViewport(&renderer, nullptr);
}

} // namespace qv
