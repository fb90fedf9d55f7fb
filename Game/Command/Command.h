// A player's act on a match. Every input that changes the simulation is packed into one command,
// sent to the host, stamped with the tick at which it runs and executed at that tick on every
// world, so that all worlds stay identical. Commands are made, copied and destroyed only through
// the definition of their kind (CommandDefSystem), whose pool holds them.
//
// A command's body is archived directly at the level of its owner (a queued command, a packet):
// the "commandId" before it tells the reader which kind to create.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Command/CommandId.h"

#include <cstdint>

class World;
class WorldClientRoles;
class WorldServerSeatsView;

class Command : public Archivable
{
public:
    static constexpr int32_t kTextCapacity = 256;
    // The farthest a position in a command may lie from the origin along an axis: far beyond any
    // map, and finite. Other positions are refused where the command is read.
    static constexpr float kMaxCoordinate = 1.0e6f;

    // Read and Write (the body) come first, from Archivable.
    virtual ~Command() = default;

    // Asked on the sending client before a command goes online; false drops it there.
    virtual bool EvaluateShouldSendCommandOnClient(WorldClientRoles* worldClient);
    // The host's hook when a client's command arrives.
    virtual void OnReceivedByServer(WorldServerSeatsView* worldServer);
    // Runs the command on a world for the player of playerIndex (0 to 15, -1 for the host).
    // Inside the simulation: the same result on every world.
    virtual void Execute(World& world, int32_t playerIndex) = 0;
    // The sending client's local feedback, at once; never changes the simulation.
    virtual void OnExecutedByActivePlayer(World& world, int32_t playerIndex);
    // Whether the command shows that its player is at the controls (the host's idle tracking).
    virtual bool IsHeroControlCommand(World& world, int32_t playerIndex);
    // The kind's name into buffer, which it returns.
    virtual const char* ToString(char (&buffer)[kTextCapacity]) const;

    CommandId GetCommandId() const { return commandId; }
    int32_t SizeInArchive() const { return sizeInArchive; }
    // The byte count of the body as the host read it from a packet.
    void SetSizeInArchive(int32_t size) { sizeInArchive = size; }

protected:
    explicit Command(CommandId commandId)
        : commandId(commandId)
    {
    }
    Command(const Command&) = default;
    Command& operator=(const Command&) = delete;

private:
    CommandId commandId;
    int32_t sizeInArchive = 0;
};
