/*
 * Archives a bounty through one Visit that serves both reading and writing, so the two directions
 * share the same keys and order. The common fields come first, and the point type then selects
 * which extra field follows.
 */
#include "Game/World/Bounties/BountyDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(BountyDef)

template <typename Io>
void BountyDef::Visit(Io& io)
{
    io.Element("typeName", typeName);
    io.Field("closedIcon", closedIcon);
    io.Field("openIcon", openIcon);
    io.Field("name", name);
    io.Field("desc", desc);
    io.Int("rewardExperience", rewardExperience);
    io.Int("requiredPoints", requiredPoints);
    // Must precede the switch: when reading, the switch goes by the value just loaded.
    io.Enum("pointType", pointType);
    // The one field of the point type, through the archive element of its type.
    switch (pointType)
    {
    case Qor::BountyPointType::MatchWin:
        io.Element("matchType", matchType);
        break;
    case Qor::BountyPointType::HeroStrengthTypeWin:
        io.Element("heroStrengthType", heroStrengthType);
        break;
    case Qor::BountyPointType::HeroAttackTypeWin:
        io.Element("heroAttackType", heroAttackType);
        break;
    case Qor::BountyPointType::QuestWin:
        io.Element("questName", questName);
        break;
    // Needs no extra field; the empty case keeps it out of the asserting default.
    case Qor::BountyPointType::PartyWin:
        break;
    case Qor::BountyPointType::LastHitChallengeScore:
        io.Element("heroName", heroName);
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}
