#include "engine/render/Atlas.h"

#include "engine/base/Log.h"

#include <atomic>
#include <numeric>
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
constexpr int kPageSide = 2048;
/// Of the area of a page: more, and a picture gets a texture of its own.
constexpr int kLargestShare = 12;
constexpr int kBloatedPages = 24;

/// Calls `work` for each index below `count`; the calling thread takes part.
void InParallel(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::jthread> helpers;
    for (size_t i = 1; i < std::min<size_t>(count, std::min(std::thread::hardware_concurrency(), 8U)); ++i)
        helpers.emplace_back(drain);
    drain();
}

} // namespace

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

void Atlas::Reset(float pixelDensity)
{
    density = pixelDensity;
    pages.clear();
    rasters.clear();
    requests.clear();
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

void Atlas::Ask(const Request& request)
{
    const auto isSame = [&request](const auto& other) {
        return other.level == request.level && other.grey == request.grey;
    };
    const auto isAsked = [&](const Request& other) { return other.sprite == request.sprite && isSame(other); };
    if (std::ranges::none_of(RastersOf(*request.sprite), isSame) && std::ranges::none_of(requests, isAsked))
        requests.push_back(request);
}

int Atlas::Fulfil()
{
    if (requests.empty())
        return 0;
    const std::vector<Request> asked = std::exchange(requests, {});
    std::vector<Bitmap> bitmaps(asked.size());
    std::vector<std::string> errors(asked.size());
    InParallel(asked.size(), [&](size_t i) {
        try {
            bitmaps[i] = Rasterise(asked[i]);
        } catch (const std::exception& error) {
            errors[i] = error.what();
        }
    });

    // Shelves fill best with the tallest first.
    std::vector<size_t> order(asked.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&bitmaps](size_t i) { return bitmaps[i].height; });
    const auto areaOf = [&](size_t i) { return SharedArea({bitmaps[i].width, bitmaps[i].height}); };
    std::array<int, 2> areaToCome{};
    for (const size_t i : order)
        areaToCome[asked[i].onScreenCanvas] += areaOf(i);
    for (const size_t i : order) {
        if (errors[i].empty()) {
            int& waiting = areaToCome[asked[i].onScreenCanvas];
            Store(asked[i], bitmaps[i], waiting);
            waiting -= areaOf(i);
            bitmaps[i] = {};
        } else {
            // An entry without a texture, so that it is reported once.
            Log::Fault("{}", errors[i]);
            rasters[asked[i].sprite->id].push_back({.level = asked[i].level, .grey = asked[i].grey});
        }
    }
    return static_cast<int>(asked.size());
}

Bitmap Atlas::Rasterise(const Request& request) const
{
    Vec2 size = request.sprite->Bounds().Size() * density * std::exp2(static_cast<float>(request.level) / 2);
    const float area = size.x * size.y;
    if (area < kSmallArea && density < kHighDensity)
        size *= kOversampling;
    else if (area > kLargestArea)
        size *= std::sqrt(kLargestArea / area);
    const auto side = [this](float length) { return std::clamp(RoundToInt(length), 1, largestSide - 2); };
    return request.sprite->Rasterise(side(size.x), side(size.y), request.grey);
}

void Atlas::Store(const Request& request, const Bitmap& bitmap, int areaToCome)
{
    const glm::ivec2 size(bitmap.width, bitmap.height);
    glm::ivec2 corner;
    const Page& page = PageFor(size, request.onScreenCanvas, areaToCome, corner);
    const SDL_Rect place{corner.x, corner.y, size.x, size.y};
    SDL_UpdateTexture(page.texture.get(), &place, bitmap.pixels.data(), bitmap.width * 4);

    const Vec2 upperLeft = Vec2(corner + 1) / Vec2(page.size);
    const Vec2 lowerRight = Vec2(corner + size - 1) / Vec2(page.size);
    const Rect uv{{upperLeft.x, lowerRight.y}, {lowerRight.x, upperLeft.y}};
    rasters[request.sprite->id].push_back(
        {page.texture.get(), uv, request.sprite->Bounds(), request.level, request.grey});
}

int Atlas::SharedArea(glm::ivec2 size) const
{
    const int side = PageWidth();
    return size.x * size.y <= side * side / kLargestShare && std::max(size.x, size.y) <= side ? size.x * size.y : 0;
}

int Atlas::PageWidth() const
{
    return std::min(density > 1.5f ? 2 * kPageSide : kPageSide, largestSide);
}

Atlas::Page& Atlas::PageFor(glm::ivec2 size, bool forScreenCanvas, int areaToCome, glm::ivec2& corner)
{
    glm::ivec2 pageSize = size;
    if (SharedArea(size) > 0) {
        for (Page& page : pages) {
            if (page.forScreenCanvas == forScreenCanvas && page.Allocate(size, corner))
                return page;
        }
        // As tall as all that is waiting needs, and more: a battle's second page would break the batch at every other
        // unit.
        const int width = PageWidth();
        pageSize = {width, std::min(std::max(size.y, areaToCome / width * 3 / 2) + width / 4, largestSide)};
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
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + wanted.y > size.y || wanted.x > size.x)
            return false;
        shelf = shelves.insert(shelves.end(), {top, wanted.y});
    }
    corner = {shelf->used, shelf->top};
    shelf->used += wanted.x;
    return true;
}

} // namespace qv
