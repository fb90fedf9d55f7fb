// The definition of quests: the common part and the quest part under "iQuestDef".
#pragma once

#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Quest/IQuestDef.h"

class QuestEntityDef : public EntityDef
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Validate(const EntityDef* requestingDef) override;

    IQuestDef iQuestDef;

private:
    template <typename Io>
    void Visit(Io& io);
};
