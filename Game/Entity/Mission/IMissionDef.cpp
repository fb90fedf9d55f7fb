/*
 * Archives a mission definition as its type followed by the one record that the type selects. The
 * quest types come first in the enumeration, so the same number indexes both kRecordKeys and
 * questMissionDefs, while Lane, KillHero and DefendBase have fields of their own. A new type must
 * keep the key table, kQuestMissionTypeCount and the switch in TypeRecord in step.
 */
#include "Game/Entity/Mission/IMissionDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

namespace
{
// By type.
constexpr const char* kRecordKeys[kMissionTypeCount] = {
    "trollBridgeTreasureMissionDef",
    "killLaneTowersMissionDef",
    "vericPlagueMissionDef",
    "killDragonMissionDef",
    "kingOfTheHillDragonDenMissionDef",
    "VIPEscortMissionDef",
    "necromancerMissionDef",
    "heavenEscortMissionDef",
    "raiseGryphonMissionDef",
    "hauntedMinionsMissionDef",
    "captureFaeWellMissionDef",
    "laneMissionDef",
    "killHeroMissionDef",
    "defendBaseMissionDef",
};
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(IMissionDef)

template <typename Io>
void IMissionDef::Visit(Io& io)
{
    // On a read this sets the type by which TypeRecord picks the record, so it has to come first.
    io.Enum("missionType", _missionType);
    const char* key = nullptr;
    Archivable* record = TypeRecord(key);
    if (record != nullptr)
        io.Object(key, *record);
}

void IMissionDef::Validate(const EntityDef* requestingDef) const
{
    const QuestMissionDef* questDef = QuestDef();
    if (questDef != nullptr)
        questDef->Validate(requestingDef);
    else
        ASSERT_AS(_missionType == MissionType::Lane || _missionType == MissionType::KillHero ||
                      _missionType == MissionType::DefendBase,
                  "false");
}

bool IMissionDef::IsQuestMission(MissionType type)
{
    // A value of 10 passes and 11 does not, which keeps QuestDef within the 11 entries of
    // questMissionDefs.
    return type >= MissionType::TrollBridgeTreasure && static_cast<int32_t>(type) < kQuestMissionTypeCount;
}

const QuestMissionDef* IMissionDef::QuestDef() const
{
    return IsQuestMission(_missionType) ? &questMissionDefs[static_cast<int32_t>(_missionType)] : nullptr;
}

Archivable* IMissionDef::TypeRecord(const char*& key)
{
    const int32_t type = static_cast<int32_t>(_missionType);
    // Checked before the key table is indexed; on failure key stays as the caller set it.
    if (!ASSERT_AS(type >= 0 && type < kMissionTypeCount, "false"))
        return nullptr;
    key = kRecordKeys[type];
    switch (_missionType)
    {
    case MissionType::Lane:
        return &laneMissionDef;
    case MissionType::KillHero:
        return &killHeroMissionDef;
    case MissionType::DefendBase:
        return &defendBaseMissionDef;
    default:
        return &questMissionDefs[type];
    }
}
