// The death part of a unit definition ("death"): what the unit's death pays and to whom, how long
// the body stays and whether it dissolves, what spawns where it is released, what happens to it
// after death, and whether the death is written to the HUD's game event log.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Window/Hud/HudEnums.h"

class UnitDeathDef : public Archivable
{
public:
    // The keys in their order; the three game-event keys only when triggersGameEvent.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // A hero must write its death to the event log as a hero kill, and only a hero may:
    // each breach is reported naming the definition.
    void Validate(const char* defName, bool isHero) const;

    UnitDeathRewardRange deathRewardRange = UnitDeathRewardRange::Invalid;
    UnitDeathRewardDistribution deathRewardDistribution = UnitDeathRewardDistribution::Invalid;
    float baseUnitExperienceRewardOnDeath = 0.0f;
    float perLevelUnitExperienceRewardOnDeath = 0.0f;
    Assets minBaseAssetsRewardOnDeath;
    Assets maxBaseAssetsRewardOnDeath;
    Assets perLevelAssetsRewardOnDeath;
    // Seconds the body stays before it may be released.
    float timeVisibleAfterDeath = 0.0f;
    // The body dissolves during the last part of its visible time.
    bool dissolvesOnDeath = false;
    // Created where the body is released; empty for nothing.
    EntityDefId deathSpawnEntity;
    UnitPostDeathBehavior postDeathBehavior = UnitPostDeathBehavior::Invalid;
    bool triggersGameEvent = false;
    GameEventLogEventType gameEventType = GameEventLogEventType::Invalid;
    GameEventVisibilityBehaviour gameEventVisibilityBehaviour = GameEventVisibilityBehaviour::Invalid;
    bool gameEventShowsAssisters = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
