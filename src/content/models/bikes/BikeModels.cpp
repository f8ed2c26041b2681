/*
 * Looks up bike models by id, draws each at its first use and keeps it for the rest of the
 * program, so the references handed out stay valid.
 */
#include "content/models/bikes/BikeModels.h"

#include "content/models/bikes/BikeDraft.h"

namespace Content {
namespace {

constexpr std::array<std::string_view, 8> ids = {"sparrow", "mudlark", "drifter", "alleycat",
                                                 "dune",    "baron",   "viper",   "comet"};
// In the same order as `ids`, for one index serves both: "dune" is number 4 and so is `DrawDune`.
constexpr std::array designs = {DrawSparrow, DrawMudlark, DrawDrifter, DrawAlleycat,
                                DrawDune,    DrawBaron,   DrawViper,   DrawComet};

}  // namespace

std::span<const std::string_view> BikeIds() {
    return ids;
}

const BikeModel& GetBikeModel(std::string_view id) {
    static std::array<std::optional<BikeModel>, ids.size()> built;
    const auto index = size_t(std::ranges::find(ids, id) - ids.begin());
    if (index == ids.size()) throw std::invalid_argument(fmt::format("There is no bike model \"{}\"", id));
    // The slot is filled only once the build is through, so a build that throws is tried anew at
    // the next call.
    if (!built[index]) {
        BikeDraft draft;
        designs[index](draft);
        built[index] = draft.Build();
    }
    return *built[index];
}

void AddStillBike(SceneObject& parent, const BikeModel& bike) {
    const BikeLayout& layout = bike.layout;
    bike.body.AddTo(parent.AddChild("Body"));
    // The steering's mesh is relative to this very pose, and the wheels' to their axles. The body
    // already holds the frame and loose parts, so those are not added again.
    bike.steering.AddTo(parent.AddChild("Steering", layout.steeringHead(), layout.steeringRotation()));
    bike.frontWheel.AddTo(parent.AddChild("Front wheel", layout.frontAxle()));
    bike.rearWheel.AddTo(parent.AddChild("Rear wheel", layout.rearAxle()));
}

}  // namespace Content
