// One entry of the items the challenger holds in the last-hit challenge: an item definition, by
// its proxy, and how many of it the entry stands for.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class Entity;

class LastHitChallengeItemInfo : public Archivable, public Checksummable
{
public:
    // "proxyItem" (by definition), "count".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The count plus the item definition's index (nothing for it without an item).
    void GetChecksum(int32_t& checksum) const override;

    Entity* proxyItem = nullptr;
    int32_t count = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
