// One kind of bonus of the last-hit challenge: its name, its base points, how the points grow with
// the size of the bonus and how long the bonus shows.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Game/World/Script/WorldScriptEnums.h"

#include <cstdint>

class LastHitChallengeBonusData : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    LastHitChallengeBonusPointType bonusType = LastHitChallengeBonusPointType::Invalid;
    StringId name;
    int32_t basePoints = 0;
    int32_t pointsSizeScalar = 0;
    // Seconds.
    float duration = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
