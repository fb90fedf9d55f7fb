// The images of one day-and-night state in the indicator: the animation that opens the state
// ("stateStartingAnimation"), the still image of its middle ("stateUnderlay") and the animation
// that closes it ("stateEndingAnimation"), timed to end with the state.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushId.h"

class DayNightIndicatorStateData : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("stateStartingAnimation", stateStartingAnimation);
        io.Field("stateUnderlay", stateUnderlay);
        io.Field("stateEndingAnimation", stateEndingAnimation);
    }

    BrushAnimationId stateStartingAnimation;
    BrushId stateUnderlay;
    BrushAnimationId stateEndingAnimation;
};
