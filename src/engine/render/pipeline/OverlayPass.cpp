/*
 * Draws a flat overlay over whatever the bound framebuffer holds. Draw sends all vertices and
 * indices once, then goes through the batches in order, setting shader, clip and blending for
 * each. Depth testing is off, so later batches cover earlier ones. It leaves blending on and depth
 * testing off, and the next pass has to set its own state.
 */
#include "engine/render/pipeline/OverlayPass.h"

#include "engine/render/pipeline/Shader.h"

namespace Engine {
namespace {

void SetClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Both edges are rounded, not the size, so that neighbouring clips meet: 10.4 to 20.6 becomes
    // 10 to 21, 11 pixels. The size is held at 0 because glScissor refuses a negative one.
    const glm::ivec2 low{glm::round(clip->min)};
    const glm::ivec2 size = glm::max(glm::ivec2{glm::round(clip->max())} - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

void ApplyStyle(const OverlayStyle& style, Vec2 screen) {
    uint32_t features = 0;
    if (style.texture) {
        style.texture->Upload().Bind(MainUnit);
        features |= style.distanceField ? Shader::DistanceField : Shader::Textured;
    }
    if (style.clip && style.clipRadius > 0.f) features |= Shader::Rounded;

    const Shader& shader = Shader::Use(Shader::Source::Overlay, features);
    // Scale, then offset: on a screen 800 wide, pixel 400 lands at 400 * 2 / 800 - 1 = 0.
    shader.Set(Shader::Uniform::PixelToClip, Vec4{2.f / screen, -1.f, -1.f});
    shader.Set(Shader::Uniform::Field, Vec4{style.edge, style.softness, 0.f, 0.f});
    if (features & Shader::Rounded) {
        const Vec2 half = style.clip->size * 0.5f;
        shader.Set(Shader::Uniform::ClipBox, Vec4{style.clip->center(), half});
        // A corner cannot be rounder than half the shorter side: a 40 x 20 box with radius 15 gets
        // 10.
        shader.Set(Shader::Uniform::ClipRadius, Vec4{std::min({style.clipRadius, half.x, half.y})});
    }
    SetClip(style.clip);
    // The last two factors leave the framebuffer's alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, style.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

}  // namespace

OverlayPass::OverlayPass() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(PositionAttribute, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
    DescribeAttribute(ColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
    DescribeAttribute(UvAttribute, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
}

void OverlayPass::Draw(const Overlay& overlay, int width, int height) {
    const std::span vertices = overlay.vertices();
    const std::span indices = overlay.indices();
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    for (const Overlay::Batch& batch : overlay.batches()) {
        ApplyStyle(batch.style, {float(width), float(height)});
        // The offset is in bytes: first index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    }
    // The scissor would also cut off later clears.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
