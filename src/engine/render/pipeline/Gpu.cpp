/*
 * Wraps the OpenGL objects behind meshes, textures and off-screen pictures, and fills, binds and
 * copies them. Each object is held by a GlName, whose destructor only notes the name in a shared
 * list; DeleteAbandoned empties that list and must run with a context current. Meshes are packed
 * into one vertex and one index buffer, textures are sent with their smaller levels through a unit
 * of their own, and the framebuffer classes make new storage only when their size or samples
 * change.
 */
#include "engine/render/pipeline/Gpu.h"

#include <GLES2/gl2ext.h>

#include <cstring>

#include "engine/render/Graphics.h"

namespace Engine {
namespace {

struct Abandoned {
    GlName::Kind kind;
    GLuint name;
};

// Never destroyed, on purpose: a GlName inside a static object may die during shutdown, and its
// destructor still needs this list.
std::vector<Abandoned>& AbandonedNames() {
    static auto& names = *new std::vector<Abandoned>;
    return names;
}

struct Lifetime {
    void (*generate)(GLsizei, GLuint*);
    void (*remove)(GLsizei, const GLuint*);
};

/// In the order of `GlName::Kind`.
const Lifetime Lifetimes[] = {{glGenBuffers, glDeleteBuffers},
                              {glGenVertexArrays, glDeleteVertexArrays},
                              {glGenTextures, glDeleteTextures},
                              {glGenRenderbuffers, glDeleteRenderbuffers},
                              {glGenFramebuffers, glDeleteFramebuffers}};

struct PackedVertex {
    Vec3 position;
    // The normal scaled to -127..127, then the index of the part within the buffer.
    std::array<int8_t, 4> normalAndPart;
    Color32 color;
    Vec2 uv;
};

// The clamp keeps a normal longer than 1 from overflowing a byte; 0.5 becomes 63.5 and is cut to
// 63. The part index must stay below 128 to fit.
PackedVertex Pack(const Vertex& vertex, size_t part) {
    const Vec3 normal = glm::clamp(vertex.normal, -1.f, 1.f) * 127.f;
    return {
        vertex.position, {int8_t(normal.x), int8_t(normal.y), int8_t(normal.z), int8_t(part)}, vertex.color, vertex.uv};
}

/// It keeps façades sharp along a street, and is far too slow without a graphics card.
bool CanFilterAtAnAngle() {
    // Asked once and remembered, so the first call needs a current context.
    static const bool can =
        !Graphics::isSoftwareDevice() &&
        std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "filter_anisotropic");
    return can;
}

}  // namespace

GlName::GlName(Kind objectKind) : kind(objectKind) {
    Lifetimes[size_t(kind)].generate(1, &name);
}

GlName::~GlName() {
    AbandonedNames().push_back({kind, name});
}

void GlName::DeleteAbandoned() {
    for (const Abandoned& abandoned : AbandonedNames()) Lifetimes[size_t(abandoned.kind)].remove(1, &abandoned.name);
    AbandonedNames().clear();
}

void DescribeAttribute(Attribute attribute, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Only colours are normalized, so byte 255 reaches the shader as 1.0. Normals and part indices
    // arrive as the whole numbers they are, such as -127.0.
    glVertexAttribPointer(attribute, count, type, attribute == ColorAttribute, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}

GpuMesh::GpuMesh() {
    // The vertex array must be bound first, since it records the index buffer and the attribute
    // pointers set below. Draw then has to bind nothing else. The GL_ARRAY_BUFFER binding is not
    // recorded, which is why Fill binds that one again.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(PositionAttribute, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
    DescribeAttribute(NormalAttribute, 4, GL_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, normalAndPart));
    DescribeAttribute(ColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
    DescribeAttribute(UvAttribute, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
}

void GpuMesh::Fill(std::span<const Part> parts) {
    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
    for (size_t part = 0; part < parts.size(); ++part) {
        const auto firstVertex = uint32_t(vertices.size());
        const auto firstIndex = std::ptrdiff_t(indices.size());
        for (const Vertex& vertex : parts[part].data->vertices) vertices.push_back(Pack(vertex, part));
        // Indices count from the start of their own part: after a part of 4 vertices, index 0 of
        // the next becomes 4.
        for (const uint32_t index : parts[part].data->indices) indices.push_back(firstVertex + index);
        // Reading the indices backwards turns each triangle round: 0 1 2 becomes 2 1 0. One
        // front-face setting then suits all parts of the buffer.
        if (parts[part].mirrored) std::reverse(indices.begin() + firstIndex, indices.end());
    }
    // A mesh filled a second time is expected to change again. One that was empty so far still
    // counts as new.
    const GLenum usage = indexCount == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(vertices).size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(), usage);
    indexCount = int(indices.size());
}

void GpuMesh::Draw(int instances) const {
    glBindVertexArray(layout);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instances);
}

GpuTexture::GpuTexture(const Bitmap& bitmap, std::span<const Bitmap> smaller, Sampling settings)
    : sampling(settings), target(settings.layers > 1 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D) {
    glActiveTexture(GL_TEXTURE0 + UploadUnit);
    glBindTexture(target, name);
    const auto send = [&](int level, const Bitmap& picture) {
        if (target == GL_TEXTURE_2D) {
            glTexImage2D(target, level, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         picture.pixels.data());
        } else {
            // The height is that of one layer: a 256 x 1024 bitmap with 4 layers is sent as 256 x
            // 256 x 4, and consecutive quarters of its memory become layers 0 to 3.
            glTexImage3D(target, level, GL_RGBA8, picture.width, picture.height / sampling.layers, sampling.layers, 0,
                         GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        }
    };
    send(0, bitmap);
    if (sampling.mipmaps) {
        // Made by us rather than by the device, which is many times slower at it where it is the processor.
        const std::vector<Bitmap> made =
            smaller.empty() ? SmallerLevels(bitmap, sampling.layers) : std::vector<Bitmap>{};
        // `smaller` is only a view, so `made` has to live until the loop has sent the levels.
        if (smaller.empty()) smaller = made;
        for (size_t index = 0; index < smaller.size(); ++index) send(int(index) + 1, smaller[index]);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(target, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // OpenGL's default minifying filter expects mipmaps, and a texture without them would be
    // incomplete, so a filter is always set here.
    SetFilter(true);
}

void GpuTexture::Bind(int unit, bool fine) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, name);
    // The filter belongs to the texture, not the unit, and can only be set while the texture is
    // bound. Remembering the last choice saves the calls when nothing changes.
    if (fine != isFine) SetFilter(fine);
}

void GpuTexture::SetFilter(bool fine) const {
    isFine = fine;
    const GLint mipmapped = fine ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipmapped : GL_LINEAR);
    if (sampling.mipmaps && CanFilterAtAnAngle())
        glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, fine ? 8.f : 1.f);
}

void RenderTarget::Use(int newWidth, int newHeight, int newSamples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The framebuffer is bound even when the storage can stay. New storage has undefined contents,
    // so clear it before drawing.
    if (newWidth == width && newHeight == height && newSamples == samples) return;
    width = newWidth;
    height = newHeight;
    samples = newSamples;
    const auto attach = [this](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::CopyTo(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // The blit also resolves samples, which OpenGL ES allows only between equal rectangles, so the
    // destination is not scaled to.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

// OpenGL cannot read pixels from a multisampled framebuffer, so this needs a target used with 0
// samples. Rows come bottom first.
Bitmap RenderTarget::Read() const {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void DepthCopy::Take(GLuint source, int newWidth, int newHeight) {
    if (newWidth != width || newHeight != height) {
        width = newWidth;
        height = newHeight;
        glActiveTexture(GL_TEXTURE0 + UploadUnit);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        // Depth textures cannot be filtered linearly in OpenGL ES 3 when read as plain values.
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Depth can only be blitted with GL_NEAREST and between equal formats, hence the 24 bits asked
    // of the source.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, source);
}

void DepthCopy::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace Engine
