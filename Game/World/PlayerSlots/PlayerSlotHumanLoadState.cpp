/*
 * Archives and prints a human's loading progress; the single Visit serves Read and Write, so a
 * field added there is both stored and restored.
 */
#include "Game/World/PlayerSlots/PlayerSlotHumanLoadState.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerSlotHumanLoadState)

template <typename Io>
void PlayerSlotHumanLoadState::Visit(Io& io)
{
    io.Int("worldTick", worldTick);
    io.Float("worldLoadProgress", worldLoadProgress);
}

FixedString<512> PlayerSlotHumanLoadState::ToText() const
{
    FixedString<512> text;
    text.Format("Tick:%d , Progress:%f", worldTick, static_cast<double>(worldLoadProgress));
    return text;
}
