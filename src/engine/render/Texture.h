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

/// A picture to draw with. It reaches the graphics device when it is first drawn.
class Texture {
public:
    static std::shared_ptr<Texture> Create(Bitmap bitmap, Sampling sampling = {});
    /// A texture of a known size whose pixels are made when they are first read. `paint` may take a snapshot.
    static std::shared_ptr<Texture> Lazy(int width, int height, std::function<Bitmap()> paint, Sampling sampling = {});
    /// Reads the size now and the pixels when they are needed. Null when the file is not a readable picture.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& pngFile, Sampling sampling = {});
    /// A white dot that fades to nothing at its rim: glows, smoke, blob shadows.
    static const std::shared_ptr<Texture>& SoftDot();

    int width() const { return columns; }
    int height() const { return rows; }
    Vec2 size() const { return {float(columns), float(rows)}; }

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
    mutable std::function<Bitmap()> painter;
    mutable std::shared_ptr<GpuTexture> uploaded;
};

std::vector<uint8_t> EncodePng(const Bitmap& bitmap);
/// False when the file cannot be written.
[[nodiscard]] bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);
std::optional<Bitmap> LoadPng(const std::filesystem::path& file);

}  // namespace Engine
