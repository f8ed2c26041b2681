/*
 * Builds GLSL programs on demand, one for each pair of source and feature bits, and keeps them in
 * a map. On a miss in `Use`, the constructor puts one generated preamble before both stage files,
 * compiles and links them, then looks up the uniforms and fixes the texture units. `Set` writes to
 * whichever program is current, so call it after the `Use` that returned the shader and before the
 * next one.
 */
#include "engine/render/pipeline/Shader.h"

#include <fmt/format.h>

#include <iterator>
#include <map>

#include "engine/base/InputError.h"
#include "engine/host/App.h"
#include "engine/render/Material.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

// Each list is in the order of its enumeration.
constexpr const char* SourceNames[] = {"surface", "shadow", "sky", "overlay"};
// Entry n belongs to bit 1 << n of `Shader::Feature`. The assert below covers only the uniform
// names, so a new feature needs its macro added here by hand.
constexpr const char* FeatureMacros[] = {"MOVING",   "MATTE",   "GLOSSY",         "UNLIT",   "FACADE", "TEXTURED",
                                         "SHADOWS",  "LAMPS",   "DECAL",          "RUST",    "CUTOUT", "TRANSLUCENT",
                                         "ADDITIVE", "NO_HAZE", "DISTANCE_FIELD", "ROUNDED", "SOFT"};
constexpr const char* UniformNames[] = {"parts",     "tint",    "emission",   "uvTransform", "finish",
                                        "lampCount", "lamps",   "cascade",    "clouds",      "pixelToClip",
                                        "field",     "clipBox", "clipRadius", "softness"};
// The index is the texture unit that the sampler reads: "shadowMap" reads unit 3.
constexpr const char* SamplerNames[] = {"mainTexture", "decalTexture", "noiseTexture", "shadowMap", "sceneDepth"};
// `FindUniforms` reads a name for each location, so a shorter list would be read past its end. The
// order is not checked.
static_assert(std::size(UniformNames) == size_t(Shader::Uniform::Count));

std::string ReadSource(const std::string& fileName) {
    return Files::ReadInput(App::assetFolder / "shaders" / fileName);
}

std::string Preamble(Shader::Source source, uint32_t features) {
    // GLSL accepts `#version` only at the start, so this text leads. The stride keeps a decimal
    // point because GLSL ES does not turn an int into a float by itself.
    std::string text =
        fmt::format("#version 300 es\n#define MAX_PARTS {}\n#define MAX_LAMPS {}\n#define LAYER_STRIDE {:.1f}\n",
                    MaxParts, MaxLamps, LayerStride);
    // Features 33, which is bits 0 and 5, defines MOVING and TEXTURED.
    for (size_t bit = 0; bit < std::size(FeatureMacros); ++bit)
        if (features >> bit & 1) text += fmt::format("#define {}\n", FeatureMacros[bit]);
    text += source == Shader::Source::Overlay ? "precision highp float;\n" : ReadSource("common.glsl");
    // Restarts the count, so that line numbers in a compile log match the file and not the joined
    // text.
    return text + "#line 1\n";
}

/// Throws with the first line of the log unless a shader or a program has the given status.
template <class GetStatus, class GetLog>
void Check(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog, const std::string& fileName) {
    GLint succeeded = 0;
    getStatus(object, status, &succeeded);
    if (succeeded) return;
    std::array<char, 1024> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    throw InputError(fmt::format("shaders/{}: {}", fileName, text.substr(0, text.find('\n'))));
}

void AttachStage(GLuint program, GLenum stage, const std::string& preamble, const std::string& fileName) {
    const std::string text = preamble + ReadSource(fileName);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, fileName);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so the program can still link with it.
    glDeleteShader(shader);
}

}  // namespace

const Shader& Shader::Use(Source source, uint32_t features) {
    static std::map<std::pair<Source, uint32_t>, Shader> variants;
    // The constructor runs only for a new key. If it throws, nothing is stored and the next call
    // tries again. Map nodes stay put, so returned references survive later insertions.
    const Shader& shader = variants.try_emplace({source, features}, source, features).first->second;
    glUseProgram(shader.program);
    return shader;
}

Shader::Shader(Source source, uint32_t features) : program(glCreateProgram()) {
    const std::string name = SourceNames[size_t(source)];
    const std::string preamble = Preamble(source, features);
    AttachStage(program, GL_VERTEX_SHADER, preamble, name + ".vert");
    AttachStage(program, GL_FRAGMENT_SHADER, preamble, name + ".frag");
    glLinkProgram(program);
    Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, name);
    FindUniforms();
}

void Shader::FindUniforms() {
    // `glUniform1i` acts on the current program. Sampler units are stored in the program, so
    // setting them once is enough.
    glUseProgram(program);
    // A name that the variant lacks gives -1, and GL ignores writes to that location.
    for (size_t i = 0; i < locations.size(); ++i) locations[i] = glGetUniformLocation(program, UniformNames[i]);
    for (size_t unit = 0; unit < std::size(SamplerNames); ++unit)
        glUniform1i(glGetUniformLocation(program, SamplerNames[unit]), GLint(unit));
}

void Shader::Set(Uniform uniform, int value) const {
    glUniform1i(locations[size_t(uniform)], value);
}

// `values` must not be empty, because `front` needs a first element.
void Shader::Set(Uniform uniform, std::span<const Vec4> values) const {
    glUniform4fv(locations[size_t(uniform)], GLsizei(values.size()), &values.front().x);
}

}  // namespace Engine
