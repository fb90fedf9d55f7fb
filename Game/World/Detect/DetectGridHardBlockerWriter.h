// Paints a tile of the detection grid as a hard blocker in one day/night state: it stops sight,
// belongs to no grass patch and has no ground.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Type/DynamicGrid.h"
#include "Game/World/Detect/DetectGridCells.h"

#include <cstdint>

class DetectGridHardBlockerWriter
{
public:
    void operator()(DynamicGrid<BlockingStates>& blocking, DynamicGrid<GroundMaterials>& ground, const Point& tile,
                    int32_t stateIndex) const;
};
