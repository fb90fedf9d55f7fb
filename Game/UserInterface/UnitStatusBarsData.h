// The bars over units that are not heroes: the look of the health bar, of each ability resource's
// bar, of the lifetime, capture and progress bars, and the backdrop of each kind of health bar.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/UserInterface/CompositeBarRenderData.h"
#include "Game/UserInterface/UnitStatusBackdropData.h"

class UnitStatusBarsData : public Archivable
{
public:
    // "healthBarRenderData", "resourceBarRenderDatas", "lifetimeBarRenderData",
    // "captureBarRenderData", "progressBarRenderData", "backdropDatas".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    CompositeBarRenderData healthBarRenderData;
    EnumIndexedArray<AbilityResourceType, CompositeBarRenderData, kAbilityResourceTypeCount> resourceBarRenderDatas;
    CompositeBarRenderData lifetimeBarRenderData;
    CompositeBarRenderData captureBarRenderData;
    CompositeBarRenderData progressBarRenderData;
    EnumIndexedArray<UnitHealthBarType, UnitStatusBackdropData, kUnitHealthBarTypeCount> backdropDatas;

private:
    template <typename Io>
    void Visit(Io& io);
};
