// What the practice mode remembers of a match: which opening alerts are done, and the highest
// value the items of any human player have reached, from which the computer players are paid.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

class TryHeroWorldScriptState : public Archivable, public Checksummable
{
public:
    // "welcomeMajorAlertSpawned", "minionSpawnMajorAlertSpawned", "humanPlayerOwnedItemsMaxValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The number of flags set, plus the Fletcher-32 term of the value.
    void GetChecksum(int32_t& checksum) const override;

    bool welcomeMajorAlertSpawned = false;
    bool minionSpawnMajorAlertSpawned = false;
    float humanPlayerOwnedItemsMaxValue = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
