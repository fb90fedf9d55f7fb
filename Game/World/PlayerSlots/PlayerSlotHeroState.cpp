/*
 * Archives a seat's hero choice, meaning the lock, hero, skin, familiar item and kit, and formats
 * it for the log.
 */
#include "Game/World/PlayerSlots/PlayerSlotHeroState.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerSlotHeroState)

template <typename Io>
void PlayerSlotHeroState::Visit(Io& io)
{
    io.Bool("isLocked", _isLocked);
    io.Field("heroDefId", _heroDefId);
    io.Field("heroSkinDefId", _heroSkinDefId);
    io.Field("familiarItemDefId", _familiarItemDefId);
    io.Object("heroKit", _heroKit);
}

// The kit is left out of the text; ids are shown by their definition names.
FixedString<512> PlayerSlotHeroState::ToText() const
{
    FixedString<512> text;
    text.Format("IsLocked:%s , Hero:%s , Skin:%s, Familiar:%s", _isLocked ? "true" : "false", _heroDefId.GetName(),
                _heroSkinDefId.GetName(), _familiarItemDefId.GetName());
    return text;
}
