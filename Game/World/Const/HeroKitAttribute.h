// One attribute a hero kit can put points into: the attribute, the bar that shows it, the value
// of a point below the weak threshold, between the thresholds and above the strong one, the value
// for players of low account level, and how the info card prints the value.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FloatFormat.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Window/FrontEnd/FrontEndEnums.h"

class HeroKitAttribute : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    UnitAttributeType type = UnitAttributeType::Invalid;
    HeroKitAttributeBarType barType = HeroKitAttributeBarType::Invalid;
    float normalPointValue = 0.0f;
    float weakPenaltyPointValue = 0.0f;
    float strongPenaltyPointValue = 0.0f;
    float lowLevelPlayerPointValue = 0.0f;
    FloatFormat infoCardValueFormat = FloatFormat::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
