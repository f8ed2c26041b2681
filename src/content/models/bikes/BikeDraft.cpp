/*
 * Turns a drawn bike into the models of its moving parts. While a design draws, `DecalPanel` lays
 * out the decal on chosen paint and marks those vertices; `Build` then settles the paint of copies
 * of the sketches, joins frame and loose parts into the body, and puts the steering into its
 * head's space. The draft itself stays as it was.
 */
#include "content/models/bikes/BikeDraft.h"

#include "content/models/looks/Looks.h"

namespace Content {
namespace {

constexpr float fineDistance = 18.f;  ///< metres

/// Marks the coordinates that `DecalPanel` has laid out, until `SettlePaint` takes it off again.
constexpr float panelMark = 8.f;

/// Sends all paint but the panels to the clear half of the decal, where it still needs spread coordinates to rust by.
void SettlePaint(MeshBuilder& m) {
    // Must run just once on a sketch: after the first pass the panels have lost their mark, and a
    // second would treat them as plain paint.
    for (Vertex& vertex : m.Data(Finish::Paint).vertices) {
        const Vec3 p = vertex.position;
        if (vertex.uv.x >= panelMark) {
            vertex.uv.x -= panelMark;
        } else {
            // Adding |x| to the height makes the coordinate vary across level surfaces too. A
            // point at x 0.2, y 0.8, z 0 gets (0.5, 0.28).
            vertex.uv = {InverseLerp(-1.3f, 1.3f, p.z), 0.45f * InverseLerp(0.f, 1.6f, p.y + std::abs(p.x))};
        }
    }
}

Sketch Settled(Sketch sketch) {
    for (MeshBuilder* m : {&sketch.main, &sketch.fine}) {
        SettlePaint(*m);
        m->ShadeUpward(0.1f, 0.6f, 0.18f);
    }
    return sketch;
}

}  // namespace

void DecalPanel(MeshBuilder& m, const std::function<void()>& shapes) {
    std::vector<Vertex>& vertices = m.Data(Finish::Paint).vertices;
    // An index, since the shapes may make the vector reallocate. Only paint vertices added after
    // it belong to the panel; other finishes keep their coordinates.
    const size_t first = vertices.size();
    m.Use(Finish::Paint);
    shapes();
    const std::span<Vertex> panel = std::span(vertices).subspan(first);
    Bounds box;
    for (const Vertex& vertex : panel) box.Add(vertex.position);
    for (Vertex& vertex : panel) {
        // The panel needs some extent in y and z, or these shares divide by zero. x is not used,
        // so both flanks show the same part of the decal.
        const Vec3 share = (vertex.position - box.min) / box.size();
        vertex.uv = glm::mix(decalArea.min, decalArea.max, Vec2(share.z, share.y)) + Vec2(panelMark, 0.f);
    }
}

BikeModel BikeDraft::Build() const {
    // Each bike gets materials of its own, so that recolouring one leaves the others alone.
    BikeModel bike{.layout = layout,
                   .paint = NewMaterial(Finish::Paint),
                   .rim = NewMaterial(Finish::Rim),
                   .tyre = NewMaterial(Finish::Tyre)};
    bike.tyre->SetTexture(Property::MainTexture, TyreTexture("street"));
    const auto finished = [&](const Sketch& sketch) {
        Model model = sketch.ToModel(fineDistance);
        model.SetMaterial(Finish::Paint, bike.paint).SetMaterial(Finish::Rim, bike.rim);
        return model.SetMaterial(Finish::Tyre, bike.tyre);
    };
    const auto steered = [&](const Sketch& sketch) {
        return finished(sketch.RelativeTo(layout.steeringHead(), layout.steeringRotation()));
    };

    // The bare frame is finished before the loose parts join `body`. They are settled one by one
    // and then added, so nothing is settled twice.
    Sketch body = Settled(frame);
    bike.frame = finished(body);
    for (const auto& [name, drawn] : loose) {
        const Sketch part = Settled(drawn);
        bike.looseParts.push_back({name, finished(part)});
        body.Add(part);
    }
    bike.body = finished(body);
    bike.steering = steered(Settled(steering));
    bike.frontWheel = finished(DrawWheel(frontWheel));
    bike.rearWheel = finished(DrawWheel(rearWheel));
    // A lamp on the fork moves into the steering's space, like the lens it covers; a fixed one
    // stays about the bike's origin.
    bike.headLight = layout.headLampSteers ? steered({.main = headLight}) : Model(headLight);
    bike.tailLight = Model(tailLight);
    bike.brakeLight = Model(brakeLight);
    return bike;
}

}  // namespace Content
