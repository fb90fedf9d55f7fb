// When a game mode's map events ("quests") start, which may run, in what order, and the ability
// cast for the side that wins one.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefIdList.h"

#include <cstdint>

class WorldScriptQuestsDef : public Archivable
{
public:
    // "timeDelayForFirstQuestStart", "timeDelayBetweenQuests", "initialQuestCount",
    // "questVictoryAbility", "isQuestOrderRandom", "availableQuests".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Seconds.
    float timeDelayForFirstQuestStart = 0.0f;
    float timeDelayBetweenQuests = 0.0f;
    int32_t initialQuestCount = 0;
    EntityDefId questVictoryAbility;
    bool isQuestOrderRandom = false;
    EntityDefIdList availableQuests;

private:
    template <typename Io>
    void Visit(Io& io);
};
