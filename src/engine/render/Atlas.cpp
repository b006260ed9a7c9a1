#include "engine/render/Atlas.h"

#include "engine/base/Loads.h"
#include "engine/base/Log.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include <SDL_render.h>

namespace qv {
namespace {

constexpr int kLowestLevel = -8;
constexpr int kHighestLevel = 6;
/// A picture may be stretched by this much before the next level is needed.
constexpr float kStretchTolerance = 1.1f;
/// Small pictures seldom lie on whole pixels, and stay crisp only if they have more than the screen shows.
constexpr float kSmallArea = 300 * 300;
constexpr float kOversampling = 1.45f;
/// From this density on, pixels are too fine for that to show.
constexpr float kHighDensity = 2;
constexpr float kLargestArea = 24e6f;
/// In the world, a picture that is this many levels too large is not worth a second one.
constexpr int kLevelsSparedInWorld = 2;
constexpr int kPageSide = 2048;
/// Of the area of a page: more, and a picture gets a texture of its own.
constexpr int kLargestShare = 12;
constexpr int kBloatedPages = 24;

/// Room left in a new page for glyphs and latecomers: a battle's second page would break the batch at every other unit.
constexpr int kSpareRows = 256;

/// Calls `work` for each index below `count`, lowest first, on threads of its own, and waits for them when it ends.
class Crew {
public:
    Crew(size_t count, const std::function<void(size_t)>& work)
    {
        const size_t threads = std::min<size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1U, 8U));
        for (size_t i = 0; i < threads; ++i) {
            helpers.emplace_back([this, count, work] {
                for (size_t index = next++; index < count; index = next++)
                    work(index);
            });
        }
    }

private:
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> helpers;
};

/// Whether a picture that is there, or asked for, will do for a request of the same sprite.
bool Serves(const auto& picture, const Atlas::Request& request)
{
    const int excess = picture.level - request.level;
    return picture.grey == request.grey && excess >= 0 && excess <= (request.onScreenCanvas ? 0 : kLevelsSparedInWorld);
}

} // namespace

/// The pictures that are being rasterised.
struct Atlas::Batch {
    std::vector<Job> jobs;
    std::vector<std::packaged_task<Bitmap()>> tasks;
    std::vector<std::future<Bitmap>> bitmaps;
    size_t stored = 0;
    /// Last, so that its threads end before the rest goes.
    std::optional<Crew> painters;
};

int Atlas::LevelFor(float magnification)
{
    const float level = std::ceil(2 * std::log2(magnification / kStretchTolerance));
    return std::clamp(RoundToInt(level), kLowestLevel, kHighestLevel);
}

Atlas::Atlas(SDL_Renderer& target) : renderer(target)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    largestSide = std::max(kPageSide, std::min(info.max_texture_width, info.max_texture_height));
}

Atlas::~Atlas() = default;

void Atlas::Reset(float pixelDensity)
{
    batch.reset();
    density = pixelDensity;
    pages.clear();
    rasters.clear();
    requests.clear();
    ReleaseDeletedTextures();
}

void Atlas::ReleaseDeletedTextures()
{
    // The GL driver frees a deleted texture only once no draw state names it any more, and the last draw of a scene
    // still does. One draw without a texture lets go of them, so that the old scene's pages are gone before the new
    // scene's are made: under a software driver, which keeps textures in main memory, both would be held at once.
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    Uint8 red = 0;
    Uint8 green = 0;
    Uint8 blue = 0;
    Uint8 alpha = 0;
    SDL_GetRenderDrawBlendMode(&renderer, &blending);
    SDL_GetRenderDrawColor(&renderer, &red, &green, &blue, &alpha);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderDrawPoint(&renderer, 0, 0);
    SDL_RenderFlush(&renderer);
    SDL_SetRenderDrawBlendMode(&renderer, blending);
    SDL_SetRenderDrawColor(&renderer, red, green, blue, alpha);
}

bool Atlas::IsBloated() const
{
    return std::ranges::count_if(pages, [](const Page& page) { return page.shelves.size() > 1; }) > kBloatedPages;
}

const std::vector<Raster>& Atlas::RastersOf(const Sprite& sprite)
{
    if (sprite.id >= rasters.size())
        rasters.resize(sprite.id + 1);
    return rasters[sprite.id];
}

bool Atlas::Has(const Request& request)
{
    return std::ranges::any_of(RastersOf(*request.sprite),
                               [&](const Raster& raster) { return Serves(raster, request); });
}

void Atlas::Ask(Request request)
{
    const auto isAsked = [&](const Request& other) { return other.sprite == request.sprite && Serves(other, request); };
    if (Has(request) || std::ranges::any_of(requests, isAsked))
        return;
    request.keeper = request.sprite->weak_from_this().lock();
    requests.push_back(std::move(request));
}

int Atlas::Fulfil(std::optional<Deadline> deadline)
{
    if (!batch)
        StartBatch();
    if (!batch)
        return 0;
    const size_t storedBefore = batch->stored;
    for (; batch->stored < batch->jobs.size(); ++batch->stored) {
        std::future<Bitmap>& bitmap = batch->bitmaps[batch->stored];
        if (deadline && bitmap.wait_until(*deadline) == std::future_status::timeout)
            return static_cast<int>(batch->stored - storedBefore);
        Store(std::span(batch->jobs).subspan(batch->stored), bitmap);
    }
    return static_cast<int>(std::exchange(batch, nullptr)->stored - storedBefore);
}

void Atlas::StartBatch()
{
    // What the last batch was making has been asked for again in each frame since.
    std::erase_if(requests, [this](const Request& request) { return Has(request); });
    if (requests.empty())
        return;
    batch = std::make_unique<Batch>();
    std::vector<Job>& jobs = batch->jobs;
    jobs.resize(requests.size());
    {
        const Crew measurers(jobs.size(), [&](size_t i) { jobs[i] = Measure(requests[i]); });
    }
    requests.clear();
    // Shelves fill best with the tallest first, and the threads end together when the long jobs come first.
    std::ranges::stable_sort(jobs, std::greater(), [](const Job& job) { return job.size.y; });

    for (const Job& job : jobs) {
        const Request& request = job.request;
        // Glyphs have no name.
        if (!request.sprite->name.empty())
            Loads::Note(request.grey ? "rasterised in grey" : "rasterised", request.sprite->name);
        batch->tasks.emplace_back(
            [&request, inside = job.size - 2] { return request.sprite->Rasterise(inside.x, inside.y, request.grey); });
        batch->bitmaps.push_back(batch->tasks.back().get_future());
    }
    batch->painters.emplace(jobs.size(), [&tasks = batch->tasks](size_t i) { tasks[i](); });
}

Atlas::Job Atlas::Measure(const Request& request) const
{
    Vec2 size;
    try {
        size = request.sprite->Bounds().Size() * density * std::exp2(static_cast<float>(request.level) / 2);
    } catch (const std::exception&) {
        // Painting it fails in the same way, and that is reported.
    }
    const float area = size.x * size.y;
    // What the world shows enlarged is a glow or a burst, too soft and too brief to gain by it.
    const bool isEnlarged = request.level > 0 && !request.onScreenCanvas;
    if (area < kSmallArea && density < kHighDensity && !isEnlarged)
        size *= kOversampling;
    else if (area > kLargestArea)
        size *= std::sqrt(kLargestArea / area);
    const auto side = [this](float length) { return std::clamp(RoundToInt(length), 1, largestSide - 2) + 2; };
    return {request, {side(size.x), side(size.y)}};
}

void Atlas::Store(std::span<const Job> jobs, std::future<Bitmap>& painted)
{
    const auto& [request, size] = jobs.front();
    glm::ivec2 corner;
    const Page& page = PageFor(jobs, corner);
    // It stays without a texture if the picture fails, which is then reported only once.
    Raster& raster = rasters[request.sprite->id].emplace_back(Raster{.level = request.level, .grey = request.grey});
    try {
        const Bitmap bitmap = painted.get();
        const SDL_Rect place{corner.x, corner.y, size.x, size.y};
        SDL_UpdateTexture(page.texture.get(), &place, bitmap.pixels.data(), bitmap.width * 4);

        const Vec2 upperLeft = Vec2(corner + 1) / Vec2(page.size);
        const Vec2 lowerRight = Vec2(corner + size - 1) / Vec2(page.size);
        raster.uv = {{upperLeft.x, lowerRight.y}, {lowerRight.x, upperLeft.y}};
        raster.bounds = request.sprite->Bounds();
        raster.texture = page.texture.get();
    } catch (const std::exception& error) {
        Log::Fault("{}", error.what());
    }
}

bool Atlas::SharesPage(glm::ivec2 size) const
{
    const int side = PageWidth();
    return size.x * size.y <= side * side / kLargestShare && std::max(size.x, size.y) <= side;
}

int Atlas::PageWidth() const
{
    return std::min(density > 1.5f ? 2 * kPageSide : kPageSide, largestSide);
}

glm::ivec2 Atlas::SharedPageSize(std::span<const Job> jobs) const
{
    Page trial{{nullptr, SDL_DestroyTexture}, {PageWidth(), largestSide}};
    glm::ivec2 corner;
    for (const Job& job : jobs) {
        if (job.request.onScreenCanvas == jobs.front().request.onScreenCanvas && SharesPage(job.size))
            trial.Allocate(job.size, corner);
    }
    return {trial.size.x, std::min(trial.UsedRows() + kSpareRows, largestSide)};
}

Atlas::Page& Atlas::PageFor(std::span<const Job> jobs, glm::ivec2& corner)
{
    const glm::ivec2 size = jobs.front().size;
    const bool forScreenCanvas = jobs.front().request.onScreenCanvas;
    glm::ivec2 pageSize = size;
    if (SharesPage(size)) {
        for (Page& page : pages) {
            if (page.forScreenCanvas == forScreenCanvas && page.Allocate(size, corner))
                return page;
        }
        pageSize = SharedPageSize(jobs);
    }
    Texture texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSize.x, pageSize.y),
        SDL_DestroyTexture);
    if (!texture)
        throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // With premultiplied colours one mode serves for both kinds of blending: a vertex without alpha adds.
    SDL_SetTextureBlendMode(texture.get(),
                            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                       SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                       SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    pages.push_back({std::move(texture), pageSize, forScreenCanvas});
    pages.back().Allocate(size, corner);
    return pages.back();
}

bool Atlas::Page::Allocate(glm::ivec2 wanted, glm::ivec2& corner)
{
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
        return each.height >= wanted.y && each.height <= wanted.y * 3 / 2 + 8 && each.used + wanted.x <= size.x;
    });
    if (shelf == shelves.end()) {
        const int top = UsedRows();
        if (top + wanted.y > size.y || wanted.x > size.x)
            return false;
        shelf = shelves.insert(shelves.end(), {top, wanted.y});
    }
    corner = {shelf->used, shelf->top};
    shelf->used += wanted.x;
    return true;
}

} // namespace qv
