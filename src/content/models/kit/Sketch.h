#pragma once

#include "content/models/kit/MeshBuilder.h"
#include "content/models/kit/Model.h"

namespace Content {

/// A model being drawn at two levels of detail.
struct Sketch {
    MeshBuilder main;  ///< the silhouette: seen from any distance, and casts the shadow
    MeshBuilder fine;  ///< added to it up close

    Sketch& Add(const Sketch& other) {
        main.Add(other.main);
        fine.Add(other.fine);
        return *this;
    }

    /// The same shapes as seen from a frame with that origin and those axes.
    Sketch RelativeTo(Vec3 origin, Quat axes = {}) const {
        const Mat4 matrix = glm::inverse(Compose(origin, axes));
        Sketch moved;
        for (size_t i = 0; i < finishCount; ++i) {
            moved.main.Data(Finish(i)).Append(main.Data(Finish(i)), matrix);
            moved.fine.Data(Finish(i)).Append(fine.Data(Finish(i)), matrix);
        }
        return moved;
    }

    /// `fine` shows within `fineDistance` metres.
    Model ToModel(float fineDistance) const { return Model(main).AddDetail(fine, fineDistance); }
};

}  // namespace Content
