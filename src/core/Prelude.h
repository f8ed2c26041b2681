#pragma once

// The engine's basics, and the game's namespaces with what each sees of the others.

#include "engine/Engine.h"

namespace Base {
namespace Ads {}
namespace UI {}
namespace Observer {}
using namespace Engine;
using namespace Ads;
using namespace UI;
using namespace Observer;
}  // namespace Base

namespace Velkor {
using namespace Base;
}

namespace Game {
using namespace Base;
using namespace Velkor;
}  // namespace Game
