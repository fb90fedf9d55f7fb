// The "challenge" section of the world constants: the scoring of the last-hit challenge.
#pragma once

#include "Game/World/Const/LastHitChallengeData.h"
#include "Game/World/WorldConstData.h"

class ChallengeConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The four kinds of unit worth points.
    void ValidateEntityDefIds(const char* requestedBy) override;

    LastHitChallengeData lastHitChallenge;

private:
    template <typename Io>
    void Visit(Io& io);
};
