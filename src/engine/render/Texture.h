#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Bitmap.h"

namespace Engine {

class GpuTexture;

/// How a texture is read.
struct Sampling {
    bool repeat = false;  ///< tiles beyond 0..1, instead of holding its edge
    bool mipmaps = true;  ///< smooth when drawn small; off for an atlas that changes
    int layers = 1;       ///< the bitmap is this many equal pictures, bottom to top; see `Shading::Facade`
};

/// A picture with its mipmaps: each level half the size of the one before, down to one pixel a layer.
struct MipChain {
    Bitmap picture;
    std::vector<Bitmap> smaller;
};

/// The levels below `picture`, a stack of `layers` equal pictures: each 2 x 2 block becomes one pixel, and an odd edge
/// repeats its last row or column. Needs no context, so it may run on any thread.
std::vector<Bitmap> SmallerLevels(const Bitmap& picture, int layers = 1);
inline MipChain WithMipmaps(Bitmap picture, int layers = 1) {
    std::vector<Bitmap> smaller = SmallerLevels(picture, layers);
    return {std::move(picture), std::move(smaller)};
}

/// A picture to draw with. It reaches the graphics device when it is first drawn.
class Texture {
public:
    static std::shared_ptr<Texture> Create(Bitmap bitmap, Sampling sampling = {});
    /// A texture of a known size whose pixels are made when they are first read. `paint` may take a snapshot.
    static std::shared_ptr<Texture> Lazy(int width, int height, std::function<Bitmap()> paint, Sampling sampling = {});
    /// The same, for a painter that makes the mipmaps too, so that the upload does not. `ready`, where given, says
    /// whether the painter could finish without waiting for work that it has left to another thread.
    static std::shared_ptr<Texture> Lazy(int width, int height, std::function<MipChain()> paint, Sampling sampling,
                                         std::function<bool()> ready = {});
    /// Reads the size now and the pixels when they are needed. Null when the file is not a readable picture.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& pngFile, Sampling sampling = {});
    /// A white dot that fades to nothing at its rim: glows, smoke, blob shadows.
    static const std::shared_ptr<Texture>& SoftDot();

    int width() const { return columns; }
    int height() const { return rows; }
    Vec2 size() const { return {float(columns), float(rows)}; }

    bool isPainted() const { return !painter; }
    /// Whether `bitmap` would not wait for another thread. It may still take long on this one.
    bool canPaintNow() const { return !painter || !readiness || readiness(); }

    const Bitmap& bitmap() const;
    /// Write pixels through the result now, keeping its size, and they are sent again at the next draw.
    Bitmap& Edit();

    /// For the pipeline; needs a context.
    const GpuTexture& Upload() const;

private:
    Texture(int width, int height, Sampling settings) : columns(width), rows(height), sampling(settings) {}

    int columns;
    int rows;
    Sampling sampling;
    mutable Bitmap pixels;
    mutable std::vector<Bitmap> smaller;  ///< empty until a painter makes them, or after an edit
    mutable std::function<MipChain()> painter;
    std::function<bool()> readiness;
    mutable std::shared_ptr<GpuTexture> uploaded;
};

std::vector<uint8_t> EncodePng(const Bitmap& bitmap);
/// False when the file cannot be written.
[[nodiscard]] bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);
std::optional<Bitmap> LoadPng(const std::filesystem::path& file);

}  // namespace Engine
