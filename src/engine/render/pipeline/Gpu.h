#pragma once

// What lives on the graphics device. All of it needs a context.

#include <GLES3/gl3.h>

#include <span>

#include "engine/base/MeshData.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Owns one OpenGL object. It may die when no context is current, so the object is only deleted at the next picture.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer };

    explicit GlName(Kind objectKind);
    GlName(const GlName&) = delete;
    ~GlName();

    operator GLuint() const { return name; }

    static void DeleteAbandoned();

private:
    Kind kind;
    GLuint name = 0;
};

/// The shaders' input locations.
enum Attribute : GLuint { PositionAttribute, NormalAttribute, ColorAttribute, UvAttribute };

/// The last is for filling a texture without unbinding one that is in use.
enum TextureUnit { MainUnit, DecalUnit, NoiseUnit, ShadowUnit, DepthUnit, UploadUnit };

/// Switches an input on and says where it lies in the bound vertex buffer.
void DescribeAttribute(Attribute attribute, int count, GLenum type, size_t stride, size_t offset);

class GpuMesh {
public:
    /// A mesh that is one of several in a buffer. Each part reads its own matrix in the shader.
    struct Part {
        const MeshData* data = nullptr;
        bool mirrored = false;
    };

    GpuMesh();

    void Fill(std::span<const Part> parts);
    void Draw(int instances = 1) const;
    int triangleCount() const { return indexCount / 3; }

private:
    GlName layout{GlName::Kind::VertexArray};
    GlName vertexBuffer{GlName::Kind::Buffer};
    GlName indexBuffer{GlName::Kind::Buffer};
    int indexCount = 0;
};

class GpuTexture {
public:
    /// `smaller` holds the levels below `bitmap`, which are made here when it is empty and they are wanted.
    GpuTexture(const Bitmap& bitmap, std::span<const Bitmap> smaller, Sampling settings);

    void Bind(int unit, bool fine = true) const;

private:
    void SetFilter(bool fine) const;

    GlName name{GlName::Kind::Texture};
    Sampling sampling;
    GLenum target;
    mutable bool isFine = false;
};

/// Colour and depth to draw into, off the screen.
class RenderTarget {
public:
    /// Binds it, with new storage when the size or the samples differ from last time.
    void Use(int newWidth, int newHeight, int newSamples = 0);
    /// Leaves `destination` bound; 0 is the window.
    void CopyTo(GLuint destination) const;
    Bitmap Read() const;

    GLuint id() const { return framebuffer; }

private:
    GlName framebuffer{GlName::Kind::Framebuffer};
    GlName color{GlName::Kind::Renderbuffer};
    GlName depth{GlName::Kind::Renderbuffer};
    int width = 0;
    int height = 0;
    int samples = 0;
};

/// A single-sampled copy of a picture's depth, for what is drawn over the picture to read.
class DepthCopy {
public:
    /// From `source`, whose depth must be 24 bits; `source` is bound afterwards.
    void Take(GLuint source, int newWidth, int newHeight);
    void Bind(int unit) const;

private:
    GlName framebuffer{GlName::Kind::Framebuffer};
    GlName texture{GlName::Kind::Texture};
    int width = 0;
    int height = 0;
};

}  // namespace Engine
