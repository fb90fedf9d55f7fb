// The mission part of an entity definition ("iMissionDef"): the mission's type, then only the
// record of that type under its own key. Every definition keeps room for the records of all
// types; the record of its type is what the mission's behaviour works from.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Mission/DefendBaseMissionDef.h"
#include "Game/Entity/Mission/KillHeroMissionDef.h"
#include "Game/Entity/Mission/LaneMissionDef.h"
#include "Game/Entity/Mission/MissionType.h"
#include "Game/Entity/Mission/QuestMissionDef.h"

#include <cstdint>

class EntityDef;

class IMissionDef : public Archivable
{
public:
    // TrollBridgeTreasure to CaptureFaeWell serve a quest; they come first in the enumeration.
    static constexpr int32_t kQuestMissionTypeCount = 11;

    // "missionType", then the record of the type; a type outside the enumeration is reported
    // and archives no record.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // A quest mission's quest definition must exist (requestingDef is reported with one that
    // does not); a type outside the enumeration is reported.
    void Validate(const EntityDef* requestingDef) const;

    static bool IsQuestMission(MissionType type);
    // The record of the def's type when it serves a quest, else null.
    const QuestMissionDef* QuestDef() const;

    MissionType _missionType = MissionType::Invalid;
    // By type, TrollBridgeTreasure first.
    FixedArray<QuestMissionDef, kQuestMissionTypeCount> questMissionDefs;
    LaneMissionDef laneMissionDef;
    KillHeroMissionDef killHeroMissionDef;
    DefendBaseMissionDef defendBaseMissionDef;

private:
    // The record of the def's type and its key; null for a type outside the enumeration, reported.
    Archivable* TypeRecord(const char*& key);

    template <typename Io>
    void Visit(Io& io);
};
