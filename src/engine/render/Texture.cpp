#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <utility>

#include "engine/render/pipeline/Gpu.h"

namespace Engine {
namespace {

Bitmap PaintSoftDot(int size) {
    Bitmap dot(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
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

std::shared_ptr<Texture> Texture::Create(Bitmap bitmap, Sampling sampling) {
    std::shared_ptr<Texture> texture(new Texture(bitmap.width, bitmap.height, sampling));
    texture->pixels = std::move(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::Lazy(int width, int height, std::function<Bitmap()> paint, Sampling sampling) {
    std::shared_ptr<Texture> texture(new Texture(width, height, sampling));
    texture->painter = std::move(paint);
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& pngFile, Sampling sampling) {
    int width = 0;
    int height = 0;
    if (!stbi_info(pngFile.c_str(), &width, &height, nullptr)) return nullptr;
    return Lazy(width, height, [=] { return LoadPng(pngFile).value_or(Bitmap(width, height)); }, sampling);
}

const std::shared_ptr<Texture>& Texture::SoftDot() {
    constexpr int Size = 64;
    static const std::shared_ptr<Texture> dot = Lazy(Size, Size, [] { return PaintSoftDot(Size); });
    return dot;
}

const Bitmap& Texture::bitmap() const {
    if (painter) pixels = std::exchange(painter, nullptr)();
    return pixels;
}

Bitmap& Texture::Edit() {
    bitmap();
    uploaded.reset();
    return pixels;
}

const GpuTexture& Texture::Upload() const {
    if (!uploaded) uploaded = std::make_shared<GpuTexture>(bitmap(), sampling);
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
    return !bytes.empty() && stream.flush().good();
}

std::optional<Bitmap> LoadPng(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, nullptr, 4);
    if (!data) return {};
    Bitmap bitmap(width, height);
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), data, bitmap.pixels.size() * sizeof(Color32));
    stbi_image_free(data);
    FlipRows(bitmap);
    return bitmap;
}

}  // namespace Engine
