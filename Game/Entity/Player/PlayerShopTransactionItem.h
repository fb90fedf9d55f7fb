// One item a shop transaction moved: the proxy of its definition, how many stacks and the slot it
// held or took. An entry without a proxy is empty.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class Entity;

class PlayerShopTransactionItem : public Archivable, public Checksummable
{
public:
    PlayerShopTransactionItem() = default;
    PlayerShopTransactionItem(Entity* proxyItem_, int32_t stackCount_, int32_t slotIndex_)
        : proxyItem(proxyItem_)
        , stackCount(stackCount_)
        , slotIndex(slotIndex_)
    {
    }

    // "proxyItem" (by definition), "stackCount", "slotIndex".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The stack count, the slot and the proxy's definition index (nothing without a proxy).
    void GetChecksum(int32_t& checksum) const override;

    // Back to the empty entry.
    void Reset() { *this = PlayerShopTransactionItem(); }

    Entity* proxyItem = nullptr;
    int32_t stackCount = 1;
    int32_t slotIndex = -1;

private:
    template <typename Io>
    void Visit(Io& io);
};
