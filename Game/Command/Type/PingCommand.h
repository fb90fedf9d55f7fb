// A ping on the map, at a position or on a unit.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Command/Command.h"
#include "Game/Entity/EntityReference.h"
#include "Game/World/WorldEnums.h"

class PingCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::Ping;

    PingCommand()
        : Command(kCommandId)
    {
    }
    PingCommand(const PingCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Spends one of the player's allowed pings; none left refuses the ping.
    bool EvaluateShouldSendCommandOnClient(WorldClientRoles* worldClient) override;
    void Execute(World& world, int32_t playerIndex) override;

    Vector3 position;
    EntityReference anchorUnitId;
    WorldPingType pingType = WorldPingType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
