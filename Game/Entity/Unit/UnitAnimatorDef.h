// How a skin's units animate (a skin's "animator"): blend and fidget timing, the look overlay, one
// sequence group per animation type, the gaits and the animations of abilities in use. Besides the
// data it holds a resolved part, built when the unit's skins are set up (a skin of a later group
// overrides what it defines of the first group's skin): only the resolved part is used at run time.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/EffectId.h"
#include "Core/Sound/SoundId.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitAbilityAnimationDef.h"
#include "Game/Entity/Unit/UnitAnimationMoves.h"
#include "Game/Entity/Unit/UnitAnimationSequenceGroup.h"
#include "Game/Entity/Unit/UnitAnimatorEnums.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"

#include <cstdint>

class EntityDefId;
struct FieldReader;
struct FieldWriter;
class UnitAbilitiesDef;

class UnitAnimatorDef : public Archivable
{
public:
    static constexpr int32_t kMaxAbilityCount = 26;
    using AbilityList = FixedVector<UnitAbilityAnimationDef, kMaxAbilityCount>;

    // The animation groups, moves and ability entries of one part (data or resolved).
    struct Animations
    {
        UnitAnimationSequenceGroup groups[kUnitAnimationTypeCount];
        UnitAnimationMoves moves;
        AbilityList abilities;

        // No group, move or ability entry.
        bool IsEmpty() const;
        bool HasAnyGroup() const;
    };

    // "blendTime", "fidgetMinWaitTime", "fidgetMaxWaitTime", "stumbleAnimationSpeed", "lookSpeed",
    // "lookType", "canLookForAbilityUse", "shouldMoveStartOnRandomFrame", "shouldMoveBlendWithIdle",
    // "animationTypeCount" entries of "type" and that type's group (only types with a sequence are
    // written), "moves", "abilityCount"/"ability" (at most 26), and "spawnEffect", "spawnMeshPoint",
    // "spawnSoundId" only when the Spawn group has a sequence. The resolved part is not archived.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The resolved part becomes a copy of source's data part.
    void CopyResolved(const UnitAnimatorDef& source);
    // The resolved part (empty before) from base's data overridden by skin's: all 26 groups from the
    // skin when it defines any, else from base; each move list from the skin when it has entries;
    // each of base's ability entries replaced by the skin's entry for the same ability definition.
    void BuildResolved(const UnitAnimatorDef& base, const UnitAnimatorDef& skin);
    // Whether the resolved part holds anything (the skin's table was built).
    bool IsResolvedBuilt() const { return !resolved.IsEmpty(); }

    // Reports resolved sequences without an animation and ability ids naming no definition;
    // entity: the skin's name for the reports.
    void Validate(const char* entity) const;
    // Asserts that every ability set of the unit has an attack ability that answers its range.
    void ValidateAttackSets(const UnitAbilitiesDef& abilitiesDef) const;
    // Warns of resolved ability entries naming none of the unit's abilities, unless the skin says
    // it is shared on purpose; skinName names the skin in the warning.
    void WarnAbilitiesNotOnUnit(const UnitAbilitiesDef& abilitiesDef, const char* skinName,
                                bool ignoreShareWarnings) const;
    // Loads the effects and sounds of every resolved sequence.
    void LoadResources();
    // The resolved entry of the ability definition named; null when none (or the id names none).
    const UnitAbilityAnimationDef* FindAbilityAnimations(const EntityDefId& abilityDefId) const;

    const UnitAnimationSequenceGroup& ResolvedGroup(UnitAnimationType type) const;

    float blendTime = 0.0f;
    float fidgetMinWaitTime = 0.0f;
    float fidgetMaxWaitTime = 0.0f;
    float stumbleAnimationSpeed = 1.0f;
    float lookSpeed = 0.0f;
    UnitAnimatorLookType lookType = UnitAnimatorLookType::AngleToTarget;
    bool canLookForAbilityUse = false;
    bool shouldMoveStartOnRandomFrame = false;
    bool shouldMoveBlendWithIdle = false;
    Animations data;
    EffectId spawnEffect;
    UnitMeshPointGroupId spawnMeshPoint = UnitMeshPointGroupId::Invalid;
    SoundId spawnSoundId;

    Animations resolved;

private:
    void VisitAnimationTypes(FieldReader& io);
    void VisitAnimationTypes(FieldWriter& io);

    template <typename Io>
    void Visit(Io& io);
};
