// How one state of the day-and-night cycle runs: its length, how its light blends into the next
// state's, whether it is announced in advance, its sound, its light and how it scales detection.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Sound/SoundId.h"
#include "Core/String/FixedString.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class WorldDayNightStateDef : public Archivable
{
public:
    static constexpr int32_t kLightNameCapacity = 256;

    // "duration", "transitionDuration", "hasWarningMajorAlert", "warningLeadTime" and
    // "warningMajorAlert" (only with a warning), "enterStateSound", "lightName",
    // "detectionRangeScalar", "nextState".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Seconds the state lasts.
    float duration = 0.0f;
    // Seconds before the end of the state over which its light blends into the next state's.
    float transitionDuration = 0.0f;
    // Whether entering this state is announced warningLeadTime seconds before it begins.
    bool hasWarningMajorAlert = false;
    float warningLeadTime = 0.0f;
    MajorAlertDef warningMajorAlert;
    // Mutable: the id caches the definition it names when it is played.
    mutable SoundId enterStateSound;
    // The state's light in the terrain's light library.
    FixedString<kLightNameCapacity> lightName;
    // The factor on detection ranges while the state lasts.
    float detectionRangeScalar = 0.0f;
    WorldDayNightState nextState = WorldDayNightState::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
