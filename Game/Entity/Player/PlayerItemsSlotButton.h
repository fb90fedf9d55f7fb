// One button of a slot map: which slot's item it shows on the heads-up display and whether it is
// kept for consumable items.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class PlayerItemsSlotButton : public Archivable, public Checksummable
{
public:
    PlayerItemsSlotButton() = default;
    PlayerItemsSlotButton(int32_t itemIndex, bool isConsumable)
        : itemIndex(itemIndex)
        , isConsumable(isConsumable)
    {
    }

    // "itemIndex", "isConsumable".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // itemIndex plus 1 for a consumable button.
    void GetChecksum(int32_t& checksum) const override;

    int32_t itemIndex = -1;
    bool isConsumable = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
