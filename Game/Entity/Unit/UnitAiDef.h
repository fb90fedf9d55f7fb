// The unit AI part of a unit definition ("ai"): the kind of AI that drives the unit, its row and
// column in the auto-attack priorities, how far it follows, the camp and quest creep settings, and
// for heroes the roles, positions and glyph pairs a computer player plays them with.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/RecommendedGlyphPair.h"
#include "Game/Entity/Unit/UnitAiEnums.h"

#include <cstdint>

class UnitAiDef : public Archivable
{
public:
    static constexpr int32_t kMaxHeroAiRoleCount = 2;
    static constexpr int32_t kMaxHeroAiPositionCount = 2;
    // What reading reports of a quest creep that waits with one time only.
    static constexpr const char* kWaitTimesAssertion = "(questCreepPreWaitTime < 0 && questCreepWaitTime < 0) || "
                                                       "(questCreepPreWaitTime > 0 && questCreepWaitTime > 0)";

    // "aiType", "autoAttackTargetTypeOverride", "autoAttackTargetterTypeOverride",
    // "canAutoAttackNonStructures", "trackTarget", "followTolerence"; for a Creep or QuestCreep
    // "creepAutoAggroRange", "creepHasLeash", with a leash "creepLeashRange", and
    // "creepCanUsePassivRegen"; for a QuestCreep "questCreepWanderRange", "questCreepPreWaitTime",
    // "questCreepWaitTime", "questCreepRunFromDamage" and, when it runs, "questCreepRunTime"; for a
    // Hero "heroAiRolesCount"/"role", "heroAiPositionsCount"/"position" (more than 2 of either is
    // refused and none read) and "recommendedGlyphPairCount"/"glyphPair". A quest creep either
    // waits (both wait times above 0) or never does (both below 0); anything else is reported.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool IsCreep() const { return aiType == UnitAiType::Creep || aiType == UnitAiType::QuestCreep; }
    // The overrides, else the kind's own row and column; a HeroFamiliar and a unit without AI have
    // neither.
    AutoAttackTargetterType TargetterType() const;
    AutoAttackTargetType TargetType() const;

    UnitAiType aiType = UnitAiType::Invalid;
    AutoAttackTargetType autoAttackTargetTypeOverride = AutoAttackTargetType::Invalid;
    AutoAttackTargetterType autoAttackTargetterTypeOverride = AutoAttackTargetterType::Invalid;
    // When false, structures count among the targets that only a destructable's permission lets
    // the unit attack.
    bool canAutoAttackNonStructures = true;
    // The ability-use state machine keeps the target in view while it uses an ability.
    bool trackTarget = false;
    // The arrival distance of the unit's follow moves.
    float followTolerence = 1.0f;
    float creepAutoAggroRange = -1.0f;
    bool creepHasLeash = true;
    // From the creep's start position.
    float creepLeashRange = -1.0f;
    bool creepCanUsePassivRegen = true;
    // Around the start position; 0 or less: the quest creep never wanders.
    float questCreepWanderRange = -1.0f;
    // Seconds of moving about before a wait, and the largest first delay; seconds of a wait.
    float questCreepPreWaitTime = -1.0f;
    float questCreepWaitTime = -1.0f;
    bool questCreepRunFromDamage = false;
    // Seconds of fleeing after each hit.
    float questCreepRunTime = -1.0f;
    FixedVector<HeroAiRole, kMaxHeroAiRoleCount> heroAiRoles;
    FixedVector<HeroAiPosition, kMaxHeroAiPositionCount> heroAiPositions;
    DynamicVector<RecommendedGlyphPair> recommendedGlyphPairs;

private:
    template <typename Io>
    void Visit(Io& io);
};
