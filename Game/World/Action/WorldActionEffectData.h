// One effect that a buff's effect action may play: the effect it names, who sees it and whether
// it shows on an owner the client does not detect.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionNamedEffect.h"

class WorldActionEffectData : public Archivable, public Checksummable
{
public:
    // The effect's fields, then "canPlayIfNotDetected" and "visibility".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The sum of the fields' checksums, booleans as 0 or 1.
    void GetChecksum(int32_t& checksum) const override;

    WorldActionNamedEffect effect;
    bool canPlayIfNotDetected = false;
    WorldActionEffectVisibility visibility = WorldActionEffectVisibility::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
