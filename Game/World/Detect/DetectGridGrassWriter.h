// Paints a tile of the detection grid with a grass patch in one day/night state. A hard blocker is
// never painted over; any other tile, grass of an earlier patch too, takes the patch, and its ground
// becomes grass in both states.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Type/DynamicGrid.h"
#include "Game/World/Detect/DetectGridCells.h"

#include <cstdint>

class DetectGridGrassWriter
{
public:
    DetectGridGrassWriter(int32_t grassType, int32_t grassIndex)
        : grassType(grassType)
        , grassIndex(grassIndex)
    {
    }

    void operator()(DynamicGrid<BlockingStates>& blocking, DynamicGrid<GroundMaterials>& ground, const Point& tile,
                    int32_t stateIndex) const;

private:
    int32_t grassType;
    int32_t grassIndex;
};
