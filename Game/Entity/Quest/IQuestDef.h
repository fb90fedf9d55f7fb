// The quest part of an entity definition ("iQuestDef"): the quest's texts, icons and sounds, where
// in the world's schedule it may be placed, its time limit, its gold reward, the mission computer
// players follow, its type and the quest types it locks out of later places, then the record of
// its type (the types' own records join as the types do).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Sound/SoundId.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Quest/CaptureFaeWellQuestDef.h"
#include "Game/Entity/Quest/HauntedMinionsQuestDef.h"
#include "Game/Entity/Quest/HeavenEscortQuestDef.h"
#include "Game/Entity/Quest/KillDragonQuestDef.h"
#include "Game/Entity/Quest/KillLaneTowersQuestDef.h"
#include "Game/Entity/Quest/KingOfTheHillQuestDef.h"
#include "Game/Entity/Quest/NecromancerQuestDef.h"
#include "Game/Entity/Quest/QuestEnums.h"
#include "Game/Entity/Quest/QuestIcons.h"
#include "Game/Entity/Quest/RaiseGryphonQuestDef.h"
#include "Game/Entity/Quest/TrollBridgeTreasureQuestDef.h"
#include "Game/Entity/Quest/VIPEscortQuestDef.h"
#include "Game/Entity/Quest/VericPlagueQuestDef.h"

#include <cstdint>

class EntityDef;

class IQuestDef : public Archivable
{
public:
    static constexpr int32_t kMaxLockedOutQuestCount = 11;

    // The keys in the order of the members, then only the record of the quest's type; a type
    // outside the enumeration is reported and archives no record.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Resolves the definitions the record of its type names for requestingDef; a type outside the
    // enumeration is reported.
    void Validate(const EntityDef* requestingDef = nullptr) const;

    // The icon for a status; null for a status outside the four.
    const BrushId* GetQuestIcon(ActivePlayerQuestStatus status) const;
    bool HasTimeLimit() const { return timeLimit > 0.0f; }

    StringId name;
    StringId desc;
    QuestIcons questIcons;
    BrushId objectiveSummaryIcon;
    BrushId rewardSummaryIcon;
    SoundId startSoundId;
    SoundId successSoundId;
    SoundId failureSoundId;
    SoundId expiredSoundId;
    // The places of the world's schedule the quest may take; -1 as maximum for no bound.
    int32_t minWorldQuestIndex = 0;
    int32_t maxWorldQuestIndex = 0;
    bool triggersMajorAlerts = true;
    // Seconds; 0 or less: no limit.
    float timeLimit = 0.0f;
    // Paid to every player of the winning team.
    Assets assetReward;
    EntityDefId missionDefId;
    QuestType questType = QuestType::Invalid;
    FixedVector<QuestType, kMaxLockedOutQuestCount> lockedOutQuest;
    // "killLaneTowersQuestDef".
    KillLaneTowersQuestDef killLaneTowersQuestDef;
    // "vericPlagueQuestDef".
    VericPlagueQuestDef vericPlagueQuestDef;
    // "trollBridgeTreasureQuestDef".
    TrollBridgeTreasureQuestDef trollBridgeTreasureQuestDef;
    // "vipEscortQuestDef".
    VIPEscortQuestDef vipEscortQuestDef;
    // "necromancerQuestDef".
    NecromancerQuestDef necromancerQuestDef;
    // "heavenEscortQuestDef".
    HeavenEscortQuestDef heavenEscortQuestDef;
    // "killDragonQuestDef".
    KillDragonQuestDef killDragonQuestDef;
    // "kingOfTheHillQuestDef".
    KingOfTheHillQuestDef kingOfTheHillQuestDef;
    // "captureFaeWellQuestDef".
    CaptureFaeWellQuestDef captureFaeWellQuestDef;
    // "hauntedMinionsQuestDef".
    HauntedMinionsQuestDef hauntedMinionsQuestDef;
    // "raiseGryphonQuestDef".
    RaiseGryphonQuestDef raiseGryphonQuestDef;

private:
    // The record of the quest's type under its key; null for a type without a record of its own.
    Archivable* TypeRecord();

    template <typename Io>
    void Visit(Io& io);
};
