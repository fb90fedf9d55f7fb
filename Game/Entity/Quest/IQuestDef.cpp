/*
 * Maps the quest definition to and from archives and picks the one record that belongs to its
 * quest type. Read and Write both run through Visit, which handles the shared fields first and
 * then the record that TypeRecordKey names and TypeRecord supplies. All the records are members
 * side by side, and questType alone decides which one is archived or validated. Two switches, one
 * for the key and one for the object, therefore have to agree on the types they cover.
 */
#include "Game/Entity/Quest/IQuestDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

namespace
{
// Compares numeric values, so it holds only while KillLaneTowers is the lowest type and the others
// run without gaps up to kQuestTypeCount.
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
    // A known type without a record ends here unreported, and Visit then archives the shared
    // fields alone.
    default:
        return nullptr;
    }
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(IQuestDef)

template <typename Io>
void IQuestDef::Visit(Io& io)
{
    io.Field("name", name);
    io.Field("desc", desc);
    io.Object("questIcons", questIcons);
    io.Field("objectiveSummaryIcon", objectiveSummaryIcon);
    io.Field("rewardSummaryIcon", rewardSummaryIcon);
    io.Field("startSoundId", startSoundId);
    io.Field("successSoundId", successSoundId);
    io.Field("failureSoundId", failureSoundId);
    io.Field("expiredSoundId", expiredSoundId);
    io.Int("minWorldQuestIndex", minWorldQuestIndex);
    io.Int("maxWorldQuestIndex", maxWorldQuestIndex);
    io.Bool("triggersMajorAlerts", triggersMajorAlerts);
    io.Float("timeLimit", timeLimit);
    io.Field("assetReward", assetReward);
    io.Field("missionDefId", missionDefId);
    io.Enum("questType", questType);
    io.List("lockedOutQuestCount", "lockedOutQuest", lockedOutQuest);
    // The key can be chosen only after questType has been visited: on reading, the member holds
    // the archive's type from that point on.
    const char* key = TypeRecordKey(questType);
    // A key that is not null is the only guard before TypeRecord is dereferenced. A type added to
    // TypeRecordKey but not to TypeRecord would dereference null here.
    if (key != nullptr)
        io.Object(key, *TypeRecord());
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

// Passes requestingDef on to the record of the current type; the records of other types are left
// alone, as their contents don't apply.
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

// The status is used directly as an index, so its numeric values must follow the order of
// questIcons. With four icons, 3 gives the last one and 4 gives null. The pointer leads into this
// definition and lives no longer than it.
const BrushId* IQuestDef::GetQuestIcon(ActivePlayerQuestStatus status) const
{
    const int32_t index = static_cast<int32_t>(status);
    return questIcons.IsIndexValid(index) ? &questIcons[index] : nullptr;
}
