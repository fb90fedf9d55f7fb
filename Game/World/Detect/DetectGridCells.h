// The per-tile cells of the detection grid's static layers: a blocking state and a ground material
// for each day/night state (DayNightIndex).
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/World/Detect/BlockingState.h"
#include "Game/World/WorldEnums.h"

using BlockingStates = FixedArray<BlockingState, kWorldDayNightStateCount>;
using GroundMaterials = FixedArray<WorldGroundMaterialType, kWorldDayNightStateCount>;
