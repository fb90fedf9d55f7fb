/*
 * Binds a player's parts together: the constructor hands the parts the player's entity, Visit
 * archives the state, and GetChecksum adds up the sums. Seven parts keep their sums and are joined
 * to keptPartsSum, which saves summing them again while none is marked. The number a part is
 * joined under has to match its position in the Get call.
 */
#include "Game/Entity/Player/IPlayer.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/MemberChecksum.h"

IPlayer::IPlayer(Entity* thisEntity, IPlayerDef* def)
    : economy(thisEntity)
    , ai(thisEntity)
    , avatar(thisEntity)
    , attributes(thisEntity)
    , items(thisEntity)
    , units(thisEntity)
    , lastDetectedState(thisEntity)
    , pets(thisEntity)
    , familiars(thisEntity)
    , changeLog(thisEntity)
    , gameRewardState(thisEntity)
    , shopTransactionHistory(thisEntity)
    , bountyPointChanges(thisEntity)
    , thisEntity(thisEntity)
    , def(def)
{
    // In the order of their sums in GetChecksum.
    keptPartsSum.Join(avatar.KeptSum(), 0);
    keptPartsSum.Join(attributes.KeptSum(), 1);
    keptPartsSum.Join(units.KeptSum(), 2);
    keptPartsSum.Join(pets.KeptSum(), 3);
    keptPartsSum.Join(familiars.KeptSum(), 4);
    keptPartsSum.Join(gameRewardState.KeptSum(), 5);
    keptPartsSum.Join(shopTransactionHistory.KeptSum(), 6);
}

IPlayer::~IPlayer() = default;

DEFINE_READ_WRITE_THROUGH_VISIT(IPlayer)

template <typename Io>
void IPlayer::Visit(Io& io)
{
    io.String("name", name);
    io.Int("teamIndex", teamIndex);
    io.Int("playerIndex", playerIndex);
    io.Int("playerIndexOnTeam", playerIndexOnTeam);
    io.Object("economy", economy);
    io.Object("ai", ai);
    io.Object("avatar", avatar);
    io.Object("attributes", attributes);
    io.Object("items", items);
    io.Object("units", units);
    io.Object("pets", pets);
    io.Object("familiars", familiars);
    io.Object("changeLog", changeLog);
    io.Object("gameRewardState", gameRewardState);
    io.Object("shopTransactionHistory", shopTransactionHistory);
}

void IPlayer::GetChecksum(int32_t& checksum) const
{
    // Unsigned addition wraps without undefined behaviour, so an index of -1 simply takes 1 off.
    // The name is archived but not summed.
    uint32_t sum = static_cast<uint32_t>(teamIndex) + static_cast<uint32_t>(playerIndex) +
                   static_cast<uint32_t>(playerIndexOnTeam);
    // These four are summed afresh on each call, as they are not joined to keptPartsSum.
    sum += MemberChecksum(economy) + MemberChecksum(ai) + MemberChecksum(items) + MemberChecksum(changeLog);
    // Wraps a part in a callable, so that its sum is computed only if Get calls it.
    const auto partSum = [](const auto& part) { return [&part] { return MemberChecksum(part); }; };
    // The parts whose sums are kept, read only when one of them was marked.
    sum += keptPartsSum.Get(partSum(avatar), partSum(attributes), partSum(units), partSum(pets), partSum(familiars),
                            partSum(gameRewardState), partSum(shopTransactionHistory));
    checksum = static_cast<int32_t>(sum);
}
