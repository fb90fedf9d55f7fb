// The record of a mission that serves a quest: the quest definition it works on. The same record
// stands under each quest mission type's key of a mission definition.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/EntityDefId.h"

class EntityDef;

class QuestMissionDef : public Archivable
{
public:
    // "questDefId".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The quest definition must exist; requestingDef is reported with a name that names none.
    void Validate(const EntityDef* requestingDef) const;

    EntityDefId questDefId;

private:
    template <typename Io>
    void Visit(Io& io);
};
