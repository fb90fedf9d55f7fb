// The entity of the player kind: it owns its IPlayer part and answers the IPlayer accessors.
#pragma once

#include "Core/Type/PrefetchLines.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"

#include <cstddef>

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
    // The lines a checksum of the player reads of its record: everything before its units (the
    // indexes, the kept parts' total, the economy, the computer player, the items) and the change
    // log. The ticks between two checksums evict them, and a walk over the players asks for them a
    // few players ahead. Only a hint: no value changes.
    [[gnu::always_inline]] void PrefetchChecksumLines() const
    {
        const auto* first = reinterpret_cast<const unsigned char*>(&player);
        const auto* last = reinterpret_cast<const unsigned char*>(&player.units);
        PrefetchLines(first, static_cast<std::size_t>(last - first));
        PrefetchLinesOf(player.changeLog);
    }

private:
    ::IPlayer player;

    template <typename Io>
    void Visit(Io& io);
};
