// The "quest" section of the world constants: the quests the maps may start.
#pragma once

#include "Game/World/Const/EntityDefIdLists.h"
#include "Game/World/WorldConstData.h"

class QuestConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The quests of every build; those a development build adds are not resolved.
    void ValidateEntityDefIds(const char* requestedBy) override;

    EntityDefIdLists enabledQuests;

private:
    template <typename Io>
    void Visit(Io& io);
};
