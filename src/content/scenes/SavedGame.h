#pragma once

#include "content/Prelude.h"

namespace Content {

/// Puts the data hub, with the shipped catalogues, on an object that has not woken yet.
void AddDataManager(SceneObject& object);

}  // namespace Content
