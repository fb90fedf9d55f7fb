/*
 * Archives and prints a human's part in the running match; one Visit serves Read and Write, and
 * the quit reason travels and prints as a number, so renumbering that enum changes stored meaning.
 */
#include "Game/World/PlayerSlots/PlayerSlotHumanPlayState.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerSlotHumanPlayState)

template <typename Io>
void PlayerSlotHumanPlayState::Visit(Io& io)
{
    io.EnumNumber("quitGameReason", quitGameReason);
    io.Int("disconnectCount", disconnectCount);
    io.Bool("isAfk", isAfk);
}

FixedString<512> PlayerSlotHumanPlayState::ToText() const
{
    FixedString<512> text;
    text.Format("quitGameReason:%d , disconnectCount:%d , isAfk:%s", static_cast<int32_t>(quitGameReason),
                disconnectCount, isAfk ? "true" : "false");
    return text;
}
