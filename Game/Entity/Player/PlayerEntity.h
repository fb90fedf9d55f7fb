// The entity of the player kind: it owns its IPlayer part and answers the IPlayer accessors.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"

class PlayerEntityDef;

class PlayerEntity : public Entity
{
public:
    explicit PlayerEntity(PlayerEntityDef* def);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The familiars name the player again (the units do not archive it); the gear cache is rebuilt.
    void RestoreNonArchivableState() override;
    // Every item of the player goes with it.
    void OnReleased() override;
    ~PlayerEntity() override;
    const ::IPlayer* IPlayer() const override { return &player; }
    ::IPlayer* IPlayer() override { return &player; }

    // The checksum of the IPlayer record.
    void GetChecksum(int32_t& checksum) const override;

private:
    ::IPlayer player;

    template <typename Io>
    void Visit(Io& io);
};
