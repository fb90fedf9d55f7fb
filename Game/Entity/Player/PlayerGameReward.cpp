#include "Game/Entity/Player/PlayerGameReward.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/StringHash.h"
#include "Game/ServiceRecords/QorEnums.h"

namespace
{
// A packet carries the type in the bits of -1 .. the last good type; other archives keep a number.
constexpr IntFormat kGoodTypeFormat{IntFormatType::Range, -1, Qor::kGoodTypeCount - 1, -1};
}

DEFINE_READ_WRITE_THROUGH_VISIT(PlayerGameReward)

template <typename Io>
void PlayerGameReward::Visit(Io& io)
{
    io.Int("goodType", goodType, kGoodTypeFormat);
    io.String("goodName", goodName.GetBuffer(), GoodName::kCapacity);
    io.Int("quantity", quantity);
}

void PlayerGameReward::GetChecksum(int32_t& checksum) const
{
    const uint32_t sum =
        static_cast<uint32_t>(goodType) + static_cast<uint32_t>(quantity) + ComputeStringHash(goodName.GetBuffer());
    checksum = static_cast<int32_t>(sum);
}

bool PlayerGameReward::IsValid() const
{
    return goodType != -1 && !goodName.IsEmpty() && quantity > 0;
}

PlayerGameReward::Text PlayerGameReward::ToString() const
{
    // No good has no name; a number from a peer that names no type is reported by the lookup.
    const char* typeName = goodType != -1 ? ::ToString(static_cast<Qor::GoodType>(goodType)) : "";
    return Text("{ GoodType:%s , GoodName:%s , Quantity:%d }", typeName != nullptr ? typeName : "",
                goodName.GetBuffer(), quantity);
}
