#pragma once

#include "core/Prelude.h"

namespace Content {
using namespace Game;
}
