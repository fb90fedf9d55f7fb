// The player's casting preferences: per ability definition how its Preference keys cast and
// whether a use walks into range, and whether a quick cast waits for the key's release. Every
// change tells the game inputs, which bring their Preference inputs in line.
#pragma once

#include "Core/Json/RapidJsonHelper.h"
#include "Core/Type/UnorderedMap.h"
#include "Game/Input/UseAbilityInputCastBehavoir.h"

#include <cstdint>

class EntityDefId;
class GameInputs;

class GameInputPreferences
{
public:
    explicit GameInputPreferences(GameInputs& owner);

    // The stored behaviour; else Quick when the definition casts quickly by default, Normal
    // otherwise (also when the id names no ability).
    UseAbilityInputCastBehavoir GetCastBehavoir(const EntityDefId& abilityDefId) const;
    // Preference asserts and is not stored.
    void SetCastBehavoir(const EntityDefId& abilityDefId, UseAbilityInputCastBehavoir castBehavoir);
    // The stored flag, else the definition's default (true, asserted, when the id names no ability).
    bool ShouldMoveWithinRange(const EntityDefId& abilityDefId) const;
    // Flips the stored flag, or stores the opposite of the default.
    void ToggleShouldMoveWithinRange(const EntityDefId& abilityDefId);
    bool ShouldQuickCastOnKeyUp() const { return shouldQuickCastOnKeyUp; }
    void SetShouldQuickCastOnKeyUp(bool value);
    // Whether a behaviour is stored for the ability (else it casts by its default).
    bool HasCastBehavoir(const EntityDefId& abilityDefId) const;
    // Forgets the stored behaviour, the game inputs told; nothing when none is stored.
    void ForgetCastBehavoir(const EntityDefId& abilityDefId);
    // The advanced-casting page's restore-defaults: both tables are emptied, so every ability takes
    // its definition's defaults again, and the game inputs are told.
    void ClearAbilityPreferences();

    // The "abilityCastBehavoirs" and "shouldMoveWithinRanges" lists of the bindings file: each read
    // clears its map and keeps the first entry of every ability the data defines; each write emits
    // every stored entry by definition name.
    void ReadCastBehavoirs(rapidjson::Value& preferences);
    void ReadMoveWithinRanges(rapidjson::Value& preferences);
    void WriteCastBehavoirs(rapidjson::Value& preferences, RapidJsonHelper::Allocator& allocator) const;
    void WriteMoveWithinRanges(rapidjson::Value& preferences, RapidJsonHelper::Allocator& allocator) const;

private:
    GameInputs& owner;
    bool shouldQuickCastOnKeyUp = false;
    // By definition index; never Preference. Read only by key, never iterated into world state.
    UnorderedMap<int32_t, UseAbilityInputCastBehavoir> abilityCastBehavoirs;
    UnorderedMap<int32_t, bool> shouldMoveWithinRanges;
};
