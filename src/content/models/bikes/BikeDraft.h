#pragma once

#include <map>

#include "content/models/bikes/BikeModels.h"
#include "content/models/bikes/Wheels.h"

namespace Content {

/// A bike being drawn. All of it is drawn where it sits on the standing bike; `Build` sorts it into moving parts.
struct BikeDraft {
    BikeLayout layout;
    WheelStyle frontWheel;
    WheelStyle rearWheel;

    Sketch frame;
    Sketch steering;
    std::map<std::string, Sketch> loose;  ///< what a wreck sheds, by name
    MeshBuilder headLight;
    MeshBuilder tailLight;
    MeshBuilder brakeLight;

    BikeModel Build() const;
};

/// Draws painted bodywork that shows the decal, stretched over the shapes as seen from the side.
void DecalPanel(MeshBuilder& m, const std::function<void()>& shapes);

// The designs.
void DrawSparrow(BikeDraft& bike);
void DrawAlleycat(BikeDraft& bike);
void DrawMudlark(BikeDraft& bike);
void DrawDune(BikeDraft& bike);
void DrawDrifter(BikeDraft& bike);
void DrawBaron(BikeDraft& bike);
void DrawViper(BikeDraft& bike);
void DrawComet(BikeDraft& bike);

}  // namespace Content
