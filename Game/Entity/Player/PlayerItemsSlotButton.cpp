/*
 * Archives a slot button's two fields through one Visit for reading and writing, and folds both
 * into its checksum.
 */
#include "Game/Entity/Player/PlayerItemsSlotButton.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerItemsSlotButton)

template <typename Io>
void PlayerItemsSlotButton::Visit(Io& io)
{
    io.Int("itemIndex", itemIndex);
    io.Bool("isConsumable", isConsumable);
}

void PlayerItemsSlotButton::GetChecksum(int32_t& checksum) const
{
    checksum = itemIndex + (isConsumable ? 1 : 0);
}
