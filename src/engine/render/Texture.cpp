/*
 * Holds pictures that can be painted or decoded late, and turns bitmaps into PNG files and back. A
 * lazy texture knows its size at once, but its painter runs only when `bitmap` is first asked for
 * the pixels, directly or through `Edit` or `Upload`. `Upload` keeps the device copy until `Edit`
 * drops it. Bitmaps hold the bottom row first, so rows are flipped on the way to and from a file.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <utility>

#include "engine/render/pipeline/Gpu.h"

namespace Engine {
namespace {

// Layers are stacked in one bitmap and halved one by one, so that neighbours do not bleed into
// each other. A side of 1 stays 1, its pixels counted twice; of 5 columns the last is dropped.
Bitmap HalfSize(const Bitmap& level, int layers) {
    const int width = level.width;
    const int height = level.height / layers;
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    Bitmap half(halfWidth, halfHeight * layers);
    for (int layer = 0; layer < layers; ++layer) {
        for (int y = 0; y < halfHeight; ++y) {
            const auto row = [&](int at) {
                return &level.pixels[size_t(layer * height + std::min(at, height - 1)) * size_t(width)];
            };
            const Color32* rows[2] = {row(y * 2), row(y * 2 + 1)};
            Color32* out = &half.at(0, layer * halfHeight + y);
            for (int x = 0; x < halfWidth; ++x) {
                const int left = std::min(x * 2, width - 1);
                const int right = std::min(x * 2 + 1, width - 1);
                const auto mean = [&](uint8_t Color32::* channel) {
                    // Adding 2 rounds to the nearest: 10, 11, 11 and 11 give 45 / 4 = 11, not 10.
                    return uint8_t((rows[0][left].*channel + rows[0][right].*channel + rows[1][left].*channel +
                                    rows[1][right].*channel + 2) /
                                   4);
                };
                out[x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
            }
        }
    }
    return half;
}

Bitmap PaintSoftDot(int size) {
    Bitmap dot(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Dividing by `size - 1` puts the first and last pixels at exactly -1 and 1, so the
            // alpha reaches 0 at the border.
            const float radius = Length(Vec2{float(x), float(y)} * 2.f / float(size - 1) - 1.f);
            dot.at(x, y) = Colors::White.WithAlpha(SmoothStep(1.f, 0.f, radius));
        }
    }
    return dot;
}

/// Files hold the top row first.
void FlipRows(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + bitmap.width, &bitmap.at(0, bitmap.height - 1 - y));
}

}  // namespace

std::vector<Bitmap> SmallerLevels(const Bitmap& picture, int layers) {
    std::vector<Bitmap> levels;
    // Ends when each layer is one pixel: 8 by 4 gives 4 by 2, 2 by 1 and 1 by 1. The pointer is
    // taken anew after each push, which may have moved the levels.
    for (const Bitmap* above = &picture; above->width > 1 || above->height > layers; above = &levels.back())
        levels.push_back(HalfSize(*above, layers));
    return levels;
}

std::shared_ptr<Texture> Texture::Create(Bitmap bitmap, Sampling sampling) {
    std::shared_ptr<Texture> texture(new Texture(bitmap.width, bitmap.height, sampling));
    texture->pixels = std::move(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::Lazy(int width, int height, std::function<Bitmap()> paint, Sampling sampling) {
    return Lazy(width, height, std::function<MipChain()>([paint = std::move(paint)] { return MipChain{paint()}; }),
                sampling);
}

std::shared_ptr<Texture> Texture::Lazy(int width, int height, std::function<MipChain()> paint, Sampling sampling,
                                       std::function<bool()> ready) {
    std::shared_ptr<Texture> texture(new Texture(width, height, sampling));
    texture->painter = std::move(paint);
    texture->readiness = std::move(ready);
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& pngFile, Sampling sampling) {
    int width = 0;
    int height = 0;
    // Reads only the size. If decoding fails later, an unpainted bitmap of this size takes the
    // picture's place.
    if (!stbi_info(pngFile.c_str(), &width, &height, nullptr)) return nullptr;
    return Lazy(width, height, [=] { return LoadPng(pngFile).value_or(Bitmap(width, height)); }, sampling);
}

const std::shared_ptr<Texture>& Texture::SoftDot() {
    constexpr int Size = 64;
    static const std::shared_ptr<Texture> dot = Lazy(Size, Size, [] { return PaintSoftDot(Size); });
    return dot;
}

const Bitmap& Texture::bitmap() const {
    if (painter) {
        // The painter is emptied as it is called, so it runs once and what it holds is then
        // released.
        MipChain painted = std::exchange(painter, nullptr)();
        pixels = std::move(painted.picture);
        smaller = std::move(painted.smaller);
    }
    return pixels;
}

Bitmap& Texture::Edit() {
    // Painted first, or a pending painter would later overwrite the edits. The smaller levels go
    // too, as they show the old picture. Changes made after the next `Upload` need another call.
    bitmap();
    uploaded.reset();
    smaller.clear();
    return pixels;
}

const GpuTexture& Texture::Upload() const {
    if (!uploaded) {
        uploaded = std::make_shared<GpuTexture>(bitmap(), smaller, sampling);
        smaller = {};  // the device holds them now
    }
    return *uploaded;
}

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
    Bitmap flipped = bitmap;
    FlipRows(flipped);
    std::vector<uint8_t> bytes;
    const auto append = [](void* list, void* data, int size) {
        std::copy_n(static_cast<const uint8_t*>(data), size,
                    std::back_inserter(*static_cast<std::vector<uint8_t>*>(list)));
    };
    stbi_write_png_to_func(append, &bytes, flipped.width, flipped.height, 4, flipped.pixels.data(), 0);
    return bytes;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = EncodePng(bitmap);
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Buffered bytes may fail only when flushed, so the flush comes before the test.
    return !bytes.empty() && stream.flush().good();
}

std::optional<Bitmap> LoadPng(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    // Asking for 4 channels expands every picture to the layout of `Color32`, which the copy below
    // relies on.
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, nullptr, 4);
    if (!data) return {};
    Bitmap bitmap(width, height);
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), data, bitmap.pixels.size() * sizeof(Color32));
    stbi_image_free(data);
    FlipRows(bitmap);
    return bitmap;
}

}  // namespace Engine
