#include "Game/World/Bounties/BountyDef.h"

#include "Core/Type/ArchiveElement.h"
#include "Core/Utility/Output.h"

namespace
{
// Reads or writes one field through the archive element of its type.
template <bool isRead>
struct BountyFieldArchiver
{
    Archive& archive;

    template <typename T>
    void operator()(const char* label, T& value)
    {
        if constexpr (isRead)
            ArchiveElement<T>::Read(archive, label, value);
        else
            ArchiveElement<T>::Write(archive, label, value);
    }
};
} // namespace

template <typename Operations>
void BountyDef::ArchiveFieldOfPointType(Operations&& operations)
{
    switch (pointType)
    {
    case Qor::BountyPointType::MatchWin:
        operations("matchType", matchType);
        break;
    case Qor::BountyPointType::HeroStrengthTypeWin:
        operations("heroStrengthType", heroStrengthType);
        break;
    case Qor::BountyPointType::HeroAttackTypeWin:
        operations("heroAttackType", heroAttackType);
        break;
    case Qor::BountyPointType::QuestWin:
        operations("questName", questName);
        break;
    case Qor::BountyPointType::PartyWin:
        break;
    case Qor::BountyPointType::LastHitChallengeScore:
        operations("heroName", heroName);
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}

void BountyDef::Read(Archive& archive)
{
    ArchiveElement<Text>::Read(archive, "typeName", typeName);
    archive.ReadField("closedIcon", closedIcon);
    archive.ReadField("openIcon", openIcon);
    archive.ReadField("name", name);
    archive.ReadField("desc", desc);
    archive.ReadInt("rewardExperience", rewardExperience);
    archive.ReadInt("requiredPoints", requiredPoints);
    ReadEnum(archive, "pointType", pointType);
    ArchiveFieldOfPointType(BountyFieldArchiver<true>{archive});
}

void BountyDef::Write(Archive& archive)
{
    ArchiveElement<Text>::Write(archive, "typeName", typeName);
    archive.WriteField("closedIcon", closedIcon);
    archive.WriteField("openIcon", openIcon);
    archive.WriteField("name", name);
    archive.WriteField("desc", desc);
    archive.WriteInt("rewardExperience", rewardExperience);
    archive.WriteInt("requiredPoints", requiredPoints);
    WriteEnum(archive, "pointType", pointType);
    ArchiveFieldOfPointType(BountyFieldArchiver<false>{archive});
}
