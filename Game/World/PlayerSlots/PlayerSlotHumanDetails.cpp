/*
 * Carries a seated human's account, name, level and unit AI switch through an archive with one
 * Visit for both directions, so reading and writing share the same field names and order.
 */
#include "Game/World/PlayerSlots/PlayerSlotHumanDetails.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerSlotHumanDetails)

template <typename Io>
void PlayerSlotHumanDetails::Visit(Io& io)
{
    io.Int64("accountId", accountId);
    io.String("playerName", playerName);
    io.Int("playerLevel", playerLevel);
    io.Bool("unitAiEnabled", unitAiEnabled);
}

FixedString<512> PlayerSlotHumanDetails::ToText() const
{
    FixedString<512> text;
    // int64_t is not long long on every platform, so the cast keeps the argument in step with
    // %lld.
    text.Format("{ AccountId:%lld , Name:%s , Level:%d , UnitAi:%s }", static_cast<long long>(accountId),
                static_cast<const char*>(playerName), playerLevel, unitAiEnabled ? "true" : "false");
    return text;
}
