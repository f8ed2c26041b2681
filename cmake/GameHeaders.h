#pragma once

// The headers that most of the game, the content and the tests include, and that cost the most to compile.

#include "EngineHeaders.h"
#include "ads/AdsManager.h"
#include "bike/control/BikeControlConnecter.h"
#include "bike/physics/BikePhysics.h"
#include "core/ui/UIAnim.h"
#include "data/DataManager.h"
#include "engine/ui/Ui.h"
