// The host's world checksum, which every client compares with its own at the same tick.
#pragma once

#include "Game/Command/Command.h"
#include "Game/World/WorldChecksum.h"

class ValidateChecksumCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::ValidateChecksum;

    ValidateChecksumCommand()
        : Command(kCommandId)
    {
    }
    ValidateChecksumCommand(const ValidateChecksumCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Execute(World& world, int32_t playerIndex) override;

    WorldChecksum checksum;

private:
    template <typename Io>
    void Visit(Io& io);
};
