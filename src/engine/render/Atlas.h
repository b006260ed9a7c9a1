#pragma once

#include "engine/render/Sprite.h"

#include <future>
#include <memory>
#include <optional>
#include <span>

struct SDL_Renderer;
struct SDL_Texture;

namespace qv {

/// A sprite at one size, somewhere in a texture.
struct Raster {
    SDL_Texture* texture = nullptr;
    /// The texture coordinates of the lower left and the upper right corner of `bounds`.
    Rect uv;
    Rect bounds;
    /// See Atlas::LevelFor.
    int level = 0;
    bool grey = false;
};

/// Keeps sprites in textures, at the sizes at which they are shown. Small ones share pages, and the world has pages
/// apart from the interface, so that a whole battlefield is one batch; large ones have a texture each.
class Atlas {
public:
    struct Request {
        const Sprite* sprite = nullptr;
        int level = 0;
        bool grey = false;
        bool onScreenCanvas = false;
        /// Set by Ask: a downloaded picture may be dropped before its turn comes.
        std::shared_ptr<const Sprite> keeper;
    };
    using Deadline = std::chrono::steady_clock::time_point;

    /// Level 0 suits a sprite shown at its own size, and every second level doubles that.
    static int LevelFor(float magnification);

    explicit Atlas(SDL_Renderer& target);
    ~Atlas();

    /// Forgets everything. `pixelDensity` is real pixels to a reference pixel.
    void Reset(float pixelDensity);
    float Density() const { return density; }
    /// Whether it holds so much that starting afresh is better.
    bool IsBloated() const;

    /// All that there is of a sprite, until the next Fulfil or Reset.
    const std::vector<Raster>& RastersOf(const Sprite& sprite);
    /// In the world, a somewhat larger picture of it will do instead.
    void Ask(Request request);
    /// Rasterises what has been asked for, on all processors, and tells how many pictures it has stored. What is not
    /// done by the deadline goes on in the background, for a later call to store.
    int Fulfil(std::optional<Deadline> deadline);
    /// Whether anything that has been asked for is still to be rasterised or stored.
    bool IsBusy() const { return batch || !requests.empty(); }

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    struct Page {
        Texture texture;
        glm::ivec2 size;
        bool forScreenCanvas = false;
        std::vector<Shelf> shelves;

        int UsedRows() const { return shelves.empty() ? 0 : shelves.back().top + shelves.back().height; }
        bool Allocate(glm::ivec2 wanted, glm::ivec2& corner);
    };

    struct Job {
        Request request;
        /// Of its bitmap, border included.
        glm::ivec2 size;
    };

    struct Batch;

    void ReleaseDeletedTextures();
    bool Has(const Request& request);
    void StartBatch();
    Job Measure(const Request& request) const;
    // These three deal with the first of `jobs`; the others are still to come.
    void Store(std::span<const Job> jobs, std::future<Bitmap>& painted);
    Page& PageFor(std::span<const Job> jobs, glm::ivec2& corner);
    glm::ivec2 SharedPageSize(std::span<const Job> jobs) const;
    int PageWidth() const;
    bool SharesPage(glm::ivec2 size) const;

    SDL_Renderer& renderer;
    int largestSide = 0;
    float density = 1;
    std::vector<Page> pages;
    /// By sprite id.
    std::vector<std::vector<Raster>> rasters;
    std::vector<Request> requests;
    std::unique_ptr<Batch> batch;
};

} // namespace qv
