#pragma once

#include <array>

#include "engine/render/pipeline/Gpu.h"

namespace Engine {

/// How many parts or instances one draw call moves. Each takes four of the 256 vectors that every device offers.
inline constexpr int MaxParts = 56;
inline constexpr int MaxLamps = 4;

/// One variant of a pair of files in `assets/shaders`, compiled when it is first used.
class Shader {
public:
    enum class Source { Surface, Shadow, Sky, Overlay };

    /// Each switches on the macro of its name.
    enum Feature : uint32_t {
        Moving = 1 << 0,
        Matte = 1 << 1,
        Glossy = 1 << 2,
        Unlit = 1 << 3,
        Facade = 1 << 4,
        Textured = 1 << 5,
        Shadows = 1 << 6,
        Lamps = 1 << 7,
        Decal = 1 << 8,
        Rust = 1 << 9,
        Cutout = 1 << 10,
        Translucent = 1 << 11,
        Additive = 1 << 12,
        NoHaze = 1 << 13,
        DistanceField = 1 << 14,
        Rounded = 1 << 15,
        Soft = 1 << 16,
    };

    enum class Uniform {
        Parts,
        Tint,
        Emission,
        UvTransform,
        Finish,
        LampCount,
        LampList,
        Cascade,
        Clouds,
        PixelToClip,
        Field,
        ClipBox,
        ClipRadius,
        Softness,
        Count,
    };

    /// Makes the variant the current program. Throws `InputError` when its files are missing or do not compile.
    static const Shader& Use(Source source, uint32_t features = 0);

    // A uniform that the variant lacks is ignored.
    void Set(Uniform uniform, int value) const;
    void Set(Uniform uniform, Vec4 value) const { Set(uniform, std::span(&value, 1)); }
    void Set(Uniform uniform, std::span<const Vec4> values) const;

    Shader(Source source, uint32_t features);

private:
    void FindUniforms();

    GLuint program;
    std::array<GLint, size_t(Uniform::Count)> locations{};
};

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace Engine
