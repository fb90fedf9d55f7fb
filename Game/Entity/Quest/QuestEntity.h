// The entity of the quest kind: it owns its IQuest part and answers the IQuest accessors.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/Quest/IQuest.h"

class QuestEntityDef;

class QuestEntity : public Entity
{
public:
    explicit QuestEntity(QuestEntityDef* def);
    ~QuestEntity() override;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;
    // The behaviour goes with the entity.
    void OnReleased() override;
    const ::IQuest* IQuest() const override { return &quest; }
    ::IQuest* IQuest() override { return &quest; }

private:
    ::IQuest quest;

    template <typename Io>
    void Visit(Io& io);
};
