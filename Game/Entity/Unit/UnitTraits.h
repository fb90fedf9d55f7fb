// The traits of a unit (its `traits` component): the static ones of its definition, the dynamic
// ones that buffs, the unit AI and scripts switch on and off with reference counts, and the meta
// ones computed from both on each query. Some traits suppress others: a Stunned unit that
// CannotBeStunned does not count as stunned, and the answer names the suppressing trait.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/Entity/Unit/UnitTraitRefCounts.h"
#include "Game/Entity/Unit/UnitTraitResult.h"
#include "Game/Entity/Unit/UnitTraitSet.h"
#include "Game/Entity/Unit/UnitTraitType.h"

#include <cstddef>
#include <cstdint>

class Entity;
class UnitTraitsOwner;

class UnitTraits : public Archivable, public Checksummable
{
public:
    // unit: the entity answers name, null for none.
    UnitTraits(Entity* unit, UnitTraitsOwner& owner);
    UnitTraits(const UnitTraits&) = delete;
    UnitTraits& operator=(const UnitTraits&) = delete;

    // The full query, with suppression; the normal way to ask. Inline, as Holds is: a caller that
    // only tests the answer keeps none of the rest.
    UnitTraitResult HasTrait(UnitTrait trait) const
    {
        UnitTraitResult result{unit, trait, false, UnitTrait::Invalid};
        result.hasTrait = Holds(trait, result.suppressedBy);
        return result;
    }
    // The same answer as a bool alone, for the hot loops that never ask what suppressed it.
    bool Has(UnitTrait trait) const
    {
        UnitTrait unused = UnitTrait::Invalid;
        return Holds(trait, unused);
    }
    // For static traits and the permanent meta traits CanMoveLinear, CanMoveAngular and
    // CanBeDamaged: every dynamic trait is ignored. Asking a dynamic trait is reported.
    UnitTraitResult HasTraitWithoutSuppression(UnitTrait trait) const
    {
        const int32_t index = static_cast<int32_t>(trait);
        if (index >= 0 && index < kUnitTraitCount && statics != nullptr &&
            UnitTraitTypeTable::kTraitTypes[index] == UnitTraitType::Static)
            return UnitTraitResult{unit, trait, statics->HasStaticTrait(trait), UnitTrait::Invalid};
        return WorkOutWithoutSuppression(trait);
    }

    // Raise or lower a dynamic trait's count; the reactions run on the transitions they watch.
    void AddDynamicTrait(UnitTrait trait);
    void RemoveDynamicTrait(UnitTrait trait);
    // A buff's traits, in list order, when it becomes active and when it ends.
    void AddBuffTraits(const UnitTrait* buffTraits, int32_t count);
    void RemoveBuffTraits(const UnitTrait* buffTraits, int32_t count);

    void Read(Archive& archive) override
    {
        refCounts.Read(archive);
        ForgetMetaAnswers();
    }
    void Write(Archive& archive) override { refCounts.Write(archive); }
    void GetChecksum(int32_t& checksum) const override { refCounts.GetChecksum(checksum); }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return refCounts.KeptSum(); }

    const UnitTraitRefCounts& RefCounts() const { return refCounts; }

private:
    struct Answers
    {
        bool canAttack;
        bool canUseAbility;
        bool playsAddonAnimations;
    };

    // Whether the unit has the trait; suppressedBy is set only when a suppressing trait said no.
    // A static trait and a kept meta answer are answered inline: these are most of the tick's
    // trait queries, and the call cost more than the answer.
    bool Holds(UnitTrait trait, UnitTrait& suppressedBy) const
    {
        const int32_t index = static_cast<int32_t>(trait);
        if (index >= 0 && index < kUnitTraitCount && statics != nullptr)
        {
            const UnitTraitType type = UnitTraitTypeTable::kTraitTypes[index];
            if (type == UnitTraitType::Static)
                return statics->HasStaticTrait(trait);
            // CanBeDamaged asks its owner first, at every query.
            if (type == UnitTraitType::Meta && trait != UnitTrait::CanBeDamaged &&
                statics->Stamp() == metaAnswersStaticsStamp)
            {
                const int32_t slot = UnitTraitTypeTable::kMetaOrdinals[static_cast<size_t>(index)];
                if ((knownMetaAnswers & (1u << slot)) != 0)
                    return KeptMetaAnswer(slot, suppressedBy);
            }
        }
        return WorkOutHolds(trait, suppressedBy);
    }
    // The kept answer of the meta trait in slot, with the blocker that said no.
    bool KeptMetaAnswer(int32_t slot, UnitTrait& suppressedBy) const
    {
        if ((metaAnswers & (1u << slot)) != 0)
            return true;
        if (metaSuppressors[slot] != UnitTrait::Invalid)
            suppressedBy = metaSuppressors[slot];
        return false;
    }
    // Holds and HasTraitWithoutSuppression for the queries they do not answer inline.
    bool WorkOutHolds(UnitTrait trait, UnitTrait& suppressedBy) const;
    UnitTraitResult WorkOutWithoutSuppression(UnitTrait trait) const;
    bool HoldsMeta(UnitTrait trait, UnitTrait& suppressedBy) const;
    bool WorkOutMeta(int32_t ruleIndex, UnitTrait& suppressedBy) const;
    // Every count change makes the kept meta answers stale, as does a change of the static set.
    void ForgetMetaAnswers() { knownMetaAnswers = 0; }
    const UnitTraitSet& Statics() const;
    // False, with the reports, for a trait that has no count to change.
    bool CheckDynamic(UnitTrait trait) const;
    Answers NoteAnswers() const;
    void React(const Answers& before);

    Entity* unit;
    UnitTraitsOwner& owner;
    UnitTraitRefCounts refCounts;
    // The owner's static traits, kept from the first query on: a unit keeps its definition for
    // life, and the virtual call was a good share of every static trait query.
    mutable const UnitTraitSet* statics = nullptr;
    // The meta answers worked out since the counts last changed, one bit per meta rule: a meta trait
    // follows from the static traits and the counts alone, and is asked far more often than either
    // changes. A rule's bit in knownMetaAnswers says its answer is kept, in metaAnswers, with the
    // blocker that said no in metaSuppressors (Invalid when none did), each in the slot of its
    // trait's place among the meta traits.
    static constexpr int32_t kMetaRuleCapacity = 32;
    static_assert(UnitTraitTypeTable::kMetaTraitCount <= kMetaRuleCapacity,
                  "a meta trait without a bit for its answer");
    mutable uint32_t knownMetaAnswers = 0;
    // The static set's stamp the kept answers were worked out from.
    mutable uint32_t metaAnswersStaticsStamp = 0;
    mutable uint32_t metaAnswers = 0;
    mutable UnitTrait metaSuppressors[kMetaRuleCapacity] = {};
};
