#pragma once

#include "content/screens/Widgets.h"

namespace Content {

/// The ride's settings popup. Returns its animator, for the button that opens it.
UIAnim& AddRideSettings(Parent parent);

}  // namespace Content
