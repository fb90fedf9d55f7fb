// A footstep sound of one foot at one pace that a unit animation plays when playback passes
// keyFrame; the sound itself comes from the skin's footsteps for the ground under the unit.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"

#include <cstdint>

class UnitAnimationFootstepKeyframe : public Archivable
{
public:
    // "keyFrame", "footType", "footstepType".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t keyFrame = 0;
    UnitFootType footType = UnitFootType::Invalid;
    UnitFootStepType footstepType = UnitFootStepType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
