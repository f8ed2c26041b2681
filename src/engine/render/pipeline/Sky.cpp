/*
 * Draws the sky as a dome mesh with drifting clouds from a noise texture painted on the CPU. Dome
 * and texture are built on first use and kept, so the first call carries that cost. `Draw` leaves
 * face culling off, the polygon offset at zero and the sky's program current.
 */
#include "engine/render/pipeline/Sky.h"

#include "engine/base/Noise.h"
#include "engine/render/Mesh.h"
#include "engine/render/pipeline/Shader.h"
#include "engine/time/Time.h"

namespace Engine::Sky {
namespace {

constexpr int NoiseSize = 256;
// At 0.0011 the clouds take about 909 seconds to cross one repeat in the first direction.
constexpr Vec2 CloudDrift{0.0011f, 0.0004f};  ///< texture repeats a second

// Each octave doubles the cells and weighs 0.48 of the last: 6, 12 and 24 cells at 1, 0.48 and
// 0.23. Dividing by the total keeps the range of a single octave. `octaves` must be at least 1, or
// this divides zero by zero.
float FractalNoise(Vec2 point, int cells, int octaves) {
    float sum = 0.f;
    float total = 0.f;
    float weight = 1.f;
    for (int octave = 0; octave < octaves; ++octave, weight *= 0.48f) {
        sum += ValueNoise(point * float(cells << octave), glm::ivec2{cells << octave}, octave) * weight;
        total += weight;
    }
    return sum / total;
}

Bitmap PaintNoise() {
    Bitmap bitmap(NoiseSize, NoiseSize);
    for (int y = 0; y < NoiseSize; ++y) {
        for (int x = 0; x < NoiseSize; ++x) {
            const Vec2 point = Vec2{float(x), float(y)} / float(NoiseSize);
            const float cloud = FractalNoise(point, 6, 5);
            // A coarser sample about 3.6 by 3.1 pixels away. Green rises where this pixel's noise
            // exceeds it: a difference of 0.05 gives 0.68 + 0.2 = 0.88.
            const float sunward = FractalNoise(point - Vec2{0.014f, 0.012f}, 6, 3);
            bitmap.at(x, y) = Color{cloud, 0.68f + (cloud - sunward) * 4.f, FractalNoise(point, 9, 4),
                                    ValueNoise(point * 41.f, {41, 41})};
        }
    }
    return bitmap;
}

/// The rings crowd toward the horizon, where the colour changes fastest.
MeshData MakeDome() {
    constexpr uint32_t Sides = 32;
    constexpr float Elevations[] = {-90.f, -20.f, 0.f, 3.f, 7.f, 12.f, 18.f, 26.f, 36.f, 50.f, 68.f, 90.f};
    MeshData dome;
    for (const float elevation : Elevations)
        for (uint32_t side = 0; side < Sides; ++side)
            dome.vertices.push_back({Euler(-elevation, 360.f * float(side) / Sides, 0.f) * Axis::Forward});
    for (uint32_t corner = 0; corner + Sides < dome.vertices.size(); ++corner) {
        // The next corner on the same ring, wrapping at its end: 63 gives 32 + 64 % 32 = 32.
        const uint32_t next = corner / Sides * Sides + (corner + 1) % Sides;
        dome.indices.insert(dome.indices.end(), {corner, corner + Sides, next + Sides, corner, next + Sides, next});
    }
    return dome;
}

}  // namespace

void Draw(const View& view, DrawStatistics& statistics) {
    static const std::shared_ptr<Mesh> dome = Mesh::Create(MakeDome());
    const Shader& shader = Shader::Use(Shader::Source::Sky);
    // More cover lowers the threshold: 0 gives 0.8, and 0.5 gives 0.5.
    const float threshold = Lerp(0.8f, 0.2f, view.atmosphere.cloudCover);
    // A repeating texture needs only the fraction, which keeps its precision in the shader however
    // long the game runs.
    shader.Set(Shader::Uniform::Clouds, Vec4{glm::fract(CloudDrift * Time::now()), threshold, 0.f});
    Noise().Upload().Bind(NoiseUnit);
    glDisable(GL_CULL_FACE);
    glPolygonOffset(0.f, 0.f);
    dome->Upload().Draw();
    ++statistics.drawCalls;
    statistics.triangles += dome->Upload().triangleCount();
}

const Texture& Noise() {
    static const std::shared_ptr<Texture> noise = Texture::Create(PaintNoise(), {.repeat = true, .mipmaps = false});
    return *noise;
}

}  // namespace Engine::Sky
