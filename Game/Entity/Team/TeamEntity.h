// The entity of the team kind: it owns its ITeam part and answers the ITeam accessors. Its
// definition is the plain one: a team definition carries no fields of its own.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/Team/ITeam.h"

class TeamEntity : public Entity
{
public:
    explicit TeamEntity(EntityDef* def);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    ~TeamEntity() override;
    // The side's missions go with it.
    void OnReleased() override;
    const ::ITeam* ITeam() const override { return &team; }
    ::ITeam* ITeam() override { return &team; }

    // The checksum of the ITeam record.
    void GetChecksum(int32_t& checksum) const override;

private:
    ::ITeam team;

    template <typename Io>
    void Visit(Io& io);
};
