// What every player starts a match with, and the income that time alone pays from when on.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Player/Assets.h"

class PassiveIncomeDef : public Archivable
{
public:
    // "startingAssets", "passiveIncomeRate", "passiveIncomeStartTime".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Assets startingAssets;
    // Per second; the players' income attribute takes it.
    Assets passiveIncomeRate;
    // Seconds of game time; the start itself counts as started.
    float passiveIncomeStartTime = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
