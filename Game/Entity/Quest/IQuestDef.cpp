#include "Game/Entity/Quest/IQuestDef.h"

#include "Core/Utility/Output.h"

namespace
{
bool IsKnownType(QuestType type)
{
    return type >= QuestType::KillLaneTowers && static_cast<int32_t>(type) < kQuestTypeCount;
}

// Null for a type whose rules keep no record of their own; a type outside the enumeration is
// reported.
const char* TypeRecordKey(QuestType type)
{
    if (!ASSERT_AS(IsKnownType(type), "false"))
        return nullptr;
    switch (type)
    {
    case QuestType::KillLaneTowers:
        return "killLaneTowersQuestDef";
    case QuestType::TrollBridgeTreasure:
        return "trollBridgeTreasureQuestDef";
    case QuestType::VIPEscort:
        return "vipEscortQuestDef";
    case QuestType::Necromancer:
        return "necromancerQuestDef";
    case QuestType::HeavenEscort:
        return "heavenEscortQuestDef";
    case QuestType::VericPlague:
        return "vericPlagueQuestDef";
    case QuestType::KillDragon:
        return "killDragonQuestDef";
    case QuestType::KingOfTheHillDragon:
        return "kingOfTheHillQuestDef";
    case QuestType::CaptureFaeWell:
        return "captureFaeWellQuestDef";
    case QuestType::HauntedMinions:
        return "hauntedMinionsQuestDef";
    case QuestType::RaiseGryphon:
        return "raiseGryphonQuestDef";
    default:
        return nullptr;
    }
}
} // namespace

void IQuestDef::Read(Archive& archive)
{
    archive.ReadField("name", name);
    archive.ReadField("desc", desc);
    archive.ReadObject("questIcons", questIcons);
    archive.ReadField("objectiveSummaryIcon", objectiveSummaryIcon);
    archive.ReadField("rewardSummaryIcon", rewardSummaryIcon);
    archive.ReadField("startSoundId", startSoundId);
    archive.ReadField("successSoundId", successSoundId);
    archive.ReadField("failureSoundId", failureSoundId);
    archive.ReadField("expiredSoundId", expiredSoundId);
    archive.ReadInt("minWorldQuestIndex", minWorldQuestIndex);
    archive.ReadInt("maxWorldQuestIndex", maxWorldQuestIndex);
    archive.ReadBool("triggersMajorAlerts", triggersMajorAlerts);
    archive.ReadFloat("timeLimit", timeLimit);
    archive.ReadField("assetReward", assetReward);
    archive.ReadField("missionDefId", missionDefId);
    ReadEnum(archive, "questType", questType);
    ReadFixedVector(archive, "lockedOutQuestCount", "lockedOutQuest", lockedOutQuest);
    const char* key = TypeRecordKey(questType);
    if (key != nullptr)
        archive.ReadObject(key, *TypeRecord());
}

void IQuestDef::Write(Archive& archive)
{
    archive.WriteField("name", name);
    archive.WriteField("desc", desc);
    archive.WriteObject("questIcons", questIcons);
    archive.WriteField("objectiveSummaryIcon", objectiveSummaryIcon);
    archive.WriteField("rewardSummaryIcon", rewardSummaryIcon);
    archive.WriteField("startSoundId", startSoundId);
    archive.WriteField("successSoundId", successSoundId);
    archive.WriteField("failureSoundId", failureSoundId);
    archive.WriteField("expiredSoundId", expiredSoundId);
    archive.WriteInt("minWorldQuestIndex", minWorldQuestIndex);
    archive.WriteInt("maxWorldQuestIndex", maxWorldQuestIndex);
    archive.WriteBool("triggersMajorAlerts", triggersMajorAlerts);
    archive.WriteFloat("timeLimit", timeLimit);
    archive.WriteField("assetReward", assetReward);
    archive.WriteField("missionDefId", missionDefId);
    WriteEnum(archive, "questType", questType);
    WriteFixedVector(archive, "lockedOutQuestCount", "lockedOutQuest", lockedOutQuest);
    const char* key = TypeRecordKey(questType);
    if (key != nullptr)
        archive.WriteObject(key, *TypeRecord());
}

Archivable* IQuestDef::TypeRecord()
{
    switch (questType)
    {
    case QuestType::KillLaneTowers:
        return &killLaneTowersQuestDef;
    case QuestType::TrollBridgeTreasure:
        return &trollBridgeTreasureQuestDef;
    case QuestType::VIPEscort:
        return &vipEscortQuestDef;
    case QuestType::Necromancer:
        return &necromancerQuestDef;
    case QuestType::HeavenEscort:
        return &heavenEscortQuestDef;
    case QuestType::VericPlague:
        return &vericPlagueQuestDef;
    case QuestType::KillDragon:
        return &killDragonQuestDef;
    case QuestType::KingOfTheHillDragon:
        return &kingOfTheHillQuestDef;
    case QuestType::CaptureFaeWell:
        return &captureFaeWellQuestDef;
    case QuestType::HauntedMinions:
        return &hauntedMinionsQuestDef;
    case QuestType::RaiseGryphon:
        return &raiseGryphonQuestDef;
    default:
        return nullptr;
    }
}

void IQuestDef::Validate(const EntityDef* requestingDef) const
{
    if (!ASSERT_AS(IsKnownType(questType), "false"))
        return;
    switch (questType)
    {
    case QuestType::KillLaneTowers:
        killLaneTowersQuestDef.Validate(requestingDef);
        break;
    case QuestType::VericPlague:
        vericPlagueQuestDef.Validate(requestingDef);
        break;
    case QuestType::TrollBridgeTreasure:
        trollBridgeTreasureQuestDef.Validate(requestingDef);
        break;
    case QuestType::VIPEscort:
        vipEscortQuestDef.Validate(requestingDef);
        break;
    case QuestType::HeavenEscort:
        heavenEscortQuestDef.Validate(requestingDef);
        break;
    case QuestType::KillDragon:
        killDragonQuestDef.Validate(requestingDef);
        break;
    case QuestType::RaiseGryphon:
        raiseGryphonQuestDef.Validate(requestingDef);
        break;
    default:
        break;
    }
}

const BrushId* IQuestDef::GetQuestIcon(ActivePlayerQuestStatus status) const
{
    const int32_t index = static_cast<int32_t>(status);
    return questIcons.IsIndexValid(index) ? &questIcons[index] : nullptr;
}
