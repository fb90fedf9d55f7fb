// The "economy" section of the world constants: the shop range, the reward range and the
// assist income scalars.
#pragma once

#include "Game/World/WorldConstData.h"

class EconomyConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Distance from a shop within which a hero may buy.
    float shopRange = 0.0f;
    // Range within which heroes share the assets of a kill.
    float localAssetsRewardRange = 0.0f;
    float heroKillAssistIncomeScalar = 0.0f;
    float minionKillAssistIncomeScalar = 0.0f;
    float capturePointAssistIncomeScalar = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
