// The steps of one foot of a unit skin: which foot, and how each kind of step sounds.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Entity/Unit/FootstepTypeData.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"

class UnitFootDef : public Archivable
{
public:
    using StepTypeDatas = EnumIndexedArray<UnitFootStepType, FootstepTypeData, kUnitFootStepTypeCount>;

    // "footType", then "footstepTypeDatas" (one entry under each step kind's name, "Walk" to "Scuff").
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    UnitFootType footType = UnitFootType::Invalid;
    StepTypeDatas footstepTypeDatas;

private:
    template <typename Io>
    void Visit(Io& io);
};
