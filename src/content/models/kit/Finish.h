#pragma once

#include <cstddef>

namespace Content {

/// What a surface is made of. Each finish is one shared material; the colour comes from the vertices.
enum class Finish {
    Matte,   ///< rubber, cloth, wood, concrete
    Glossy,  ///< lacquer, plastic, dark windows
    Metal,   ///< chrome, steel, gold
    Glow,    ///< unlit: lamps and neon
    Glass,   ///< see-through by the vertices' alpha
    Beam,    ///< light added to what lies behind, by the vertices' alpha
    Paint,   ///< a bike's bodywork; this and the next two are owned by each bike model and changed in the garage
    Rim,
    Tyre,
};

inline constexpr size_t finishCount = size_t(Finish::Tyre) + 1;

}  // namespace Content
