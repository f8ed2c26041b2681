#pragma once

#include "core/Prelude.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Velkor {

/// Tyre marks as one mesh in world space: a ring of sections, each a quad back to the one before it in its strip.
class SkidmarkController : public Component {
public:
    static constexpr int MaxSkidMarks = 2048;
    static constexpr float contact_Offset = 0.02f;  ///< metres above the ground
    static constexpr float MinDistance = 0.25f;     ///< metres between sections
    static constexpr float MinDistanceSquare = MinDistance * MinDistance;
    static constexpr float MaxOpacity = 1.f;

    std::shared_ptr<Material> SkidmarkMaterial;
    float SkidmarkWidth = 0.5f;  ///< metres

    /// Both give the section that now ends the strip, to be passed back with its next mark; -1 ends the strip.
    int AddSkidMark(Vec3 position, Vec3 normal, float opacity, int lastIndex);
    int AddSkidMark(Vec3 position, Vec3 normal, Color32 colour, int lastIndex);

private:
    struct SkidMarkSection {
        Vec3 Pos, Normal;
        Vec3 Posl, Posr;  ///< its two edges
        Color32 Colour{0, 0, 0, 0};
        int LastIndex = 0;  ///< the section before it; -1 at the start of a strip
    };

    void Awake() override;

    void JoinToStrip(SkidMarkSection& section);
    void WriteQuad(int index);

    std::vector<SkidMarkSection> skidmarks;
    int markIndex = 0;  ///< the next section to use
    std::shared_ptr<Mesh> marksMesh;
};

/// Marks of any width, for whatever has no controller of its own.
class Skidmarks : public SkidmarkController {
public:
    int AddSkidMark(Vec3 position, Vec3 normal, float intensity, float width, int lastIndex);
};

/// Offers one scene's `Skidmarks` to everyone.
class SkidmarkManager : public Component {
public:
    static inline Ref<SkidmarkManager> instance;
    Ref<Skidmarks> skidmark;

    static int AddSkidMark(Vec3 position, Vec3 normal, float intensity, float width, int lastIndex) {
        return instance->skidmark->AddSkidMark(position, normal, intensity, width, lastIndex);
    }

private:
    void Awake() override { instance = this; }
};

}  // namespace Velkor
