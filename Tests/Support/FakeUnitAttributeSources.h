// Unit attribute sources that a test fills: buff and item modifiers, dynamic totals, heroes,
// player bonuses, defence and movement values and an attack ability, the same for every unit
// unless a value is given per unit. Installed for the life of the object.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAttributeSources.h"

#include <map>
#include <utility>
#include <vector>

// Answers attribute queries from public maps and fields that a test can change at any time, since
// nothing is cached and the next query reads the new value. The constructor installs the object
// through SetUnitAttributeSources and the destructor clears that pointer. Modifiers are pushed to
// a visitor in the order they were added, while the other queries return or write out a stored
// value. Entities are held as plain pointers and compared by address, so a test must keep them
// alive while they are in use.
class FakeUnitAttributeSources : public UnitAttributeSources
{
public:
    // One value-table entry of a buff; a fixed value unless the entry says otherwise.
    struct BuffModifier
    {
        // Not owned and must not be null, since the visit dereferences it.
        const Entity* buff;
        UnitBuffModifierEntry entry;
        float value;
    };

    FakeUnitAttributeSources() { SetUnitAttributeSources(this); }
    // Clears the installed pointer instead of restoring an earlier one, so two of these objects
    // should not overlap in lifetime.
    ~FakeUnitAttributeSources() override { SetUnitAttributeSources(nullptr); }
    FakeUnitAttributeSources(const FakeUnitAttributeSources&) = delete;
    FakeUnitAttributeSources& operator=(const FakeUnitAttributeSources&) = delete;

    // Sets only the entry's type and leaves its other fields as constructed; AddBuffEntry takes a
    // whole entry.
    void AddBuffModifier(const Entity* unit, UnitFloatModifierType type, float value, const Entity* buff = nullptr)
    {
        UnitBuffModifierEntry entry;
        entry.type = type;
        // Without a buff the unit itself is passed as one, because VisitBuffModifiers needs an
        // entity to refer to.
        buffModifiers[unit].push_back({buff != nullptr ? buff : unit, entry, value});
    }
    void AddBuffEntry(const Entity* unit, const Entity* buff, const UnitBuffModifierEntry& entry, float value)
    {
        buffModifiers[unit].push_back({buff, entry, value});
    }
    void AddItemModifier(const Entity* player, UnitFloatModifierType type, float value)
    {
        itemModifiers[player].emplace_back(type, value);
    }

    UnitDefenceValues DefenceValues(const IUnit&) const override { return defence; }
    UnitMovementValues MovementValues(const IUnit& unit) const override
    {
        // An entry for the unit replaces the shared movement values as a whole; the two are not
        // merged.
        auto found = movementByUnit.find(unit.ThisEntity());
        return found != movementByUnit.end() ? found->second : movement;
    }
    void VisitBuffModifiers(const IUnit& unit, UnitModifierVisitor& visitor) const override
    {
        auto found = buffModifiers.find(unit.ThisEntity());
        if (found == buffModifiers.end())
            return;
        for (const BuffModifier& modifier : found->second)
        {
            // Lives for one loop pass, so a visitor must evaluate it during the call and not keep
            // a reference.
            const FixedValue value(modifier.value, evaluatedCount);
            visitor.OnBuffModifier(*modifier.buff, modifier.entry, value);
        }
    }
    void VisitItemModifiers(const Entity& player, UnitModifierVisitor& visitor) const override
    {
        auto found = itemModifiers.find(&player);
        if (found == itemModifiers.end())
            return;
        for (const auto& [type, value] : found->second)
            visitor.OnItemModifier(type, value);
    }
    float DynamicModifierTotal(const IUnit&, UnitDynamicFloatModifierType type) const override
    {
        auto found = dynamicTotals.find(type);
        // A type the test did not list adds nothing.
        return found != dynamicTotals.end() ? found->second : 0.0f;
    }
    Entity* PlayerHero(const Entity& player) const override
    {
        auto found = heroes.find(&player);
        return found != heroes.end() ? found->second : nullptr;
    }
    const UnitAttributeValues* PlayerAttributes(const Entity& player) const override
    {
        auto found = playerAttributes.find(&player);
        // Points into the map, so it stays valid while other players are added but not once this
        // player's entry is erased.
        return found != playerAttributes.end() ? &found->second : nullptr;
    }
    PerLevelUnitValueQuery MaxResourcePointsQuery(const IUnit&) const override { return maxResourcePoints; }
    PerLevelUnitValueQuery ResourceRestoreRateQuery(const IUnit&) const override { return resourceRestoreRate; }
    void SpecialPowerValues(const IUnit&, float& base, float& perLevel) const override
    {
        base = specialPowerBase;
        perLevel = specialPowerPerLevel;
    }
    UnitAttackAbilityValues AttackAbility(const IUnit&) const override { return attackAbility; }
    void OnModifierStateChanged(IUnit&) const override { ++stateChangedCount; }

    std::map<const Entity*, std::vector<BuffModifier>> buffModifiers;
    std::map<const Entity*, std::vector<std::pair<UnitFloatModifierType, float>>> itemModifiers;
    std::map<UnitDynamicFloatModifierType, float> dynamicTotals;
    std::map<const Entity*, Entity*> heroes;
    std::map<const Entity*, UnitAttributeValues> playerAttributes;
    UnitDefenceValues defence;
    UnitMovementValues movement;
    std::map<const Entity*, UnitMovementValues> movementByUnit;
    PerLevelUnitValueQuery maxResourcePoints;
    PerLevelUnitValueQuery resourceRestoreRate;
    float specialPowerBase = 0.0f;
    float specialPowerPerLevel = 0.0f;
    UnitAttackAbilityValues attackAbility;
    // How many buff values were evaluated, and how often the state was rebuilt.
    mutable int evaluatedCount = 0;
    // Mutable, as the const OnModifierStateChanged raises it.
    mutable int stateChangedCount = 0;

private:
    class FixedValue : public UnitModifierValue
    {
    public:
        FixedValue(float value, int& evaluatedCount)
            : value(value)
            , evaluatedCount(evaluatedCount)
        {
        }
        float Evaluate() const override
        {
            // Counts calls, not entries: with three modifiers visited, one evaluated twice and the
            // others not at all, the count rises by 2.
            ++evaluatedCount;
            return value;
        }

    private:
        float value;
        // Refers to the owner's counter, so the total outlasts each short-lived value.
        int& evaluatedCount;
    };
};
