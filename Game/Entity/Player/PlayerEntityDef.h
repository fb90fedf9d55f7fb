// The definition of players: the common part and the player part under "iPlayerDef".
#pragma once

#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayerDef.h"

class PlayerEntityDef : public EntityDef
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    IPlayerDef iPlayerDef;

private:
    template <typename Io>
    void Visit(Io& io);
};
