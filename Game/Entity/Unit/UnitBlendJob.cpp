#include "Game/Entity/Unit/UnitBlendJob.h"

#include "Core/Utility/Output.h"

void UnitBlendJob::Store(int32_t frameCounter, const UnitBlendJobRenderData& data)
{
    renderData = data;
    frame = frameCounter;
}

const UnitBlendJobRenderData& UnitBlendJob::GetRenderData(int32_t frameCounter) const
{
    ASSERT_AS(IsRenderDataValid(frameCounter), "IsRenderDataValid()");
    return renderData;
}
