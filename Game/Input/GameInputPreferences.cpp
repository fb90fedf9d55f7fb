/*
 * Keeps two tables keyed by definition index, one of cast behaviours and one of move-into-range
 * flags, holding just the abilities whose setting was stored; a lookup that misses falls back to
 * the ability's definition. The setters change a table first and then call the owner, which passes
 * these preferences on to its Preference inputs. In JSON an ability goes by its definition's name,
 * which the readers turn into an index and the writers turn back. Reading fills the tables without
 * calling the owner.
 */
#include "Game/Input/GameInputPreferences.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Input/GameInputs.h"

namespace
{
const IAbilityDef* AbilityDefOf(const EntityDefId& abilityDefId)
{
    // The definition is reached through the id's proxy entity. A null at either step gives null,
    // and the two callers each choose their own fallback for it.
    const Entity* proxy = abilityDefId.GetProxyAbility();
    return proxy != nullptr && proxy->IAbility() != nullptr ? proxy->IAbility()->Def() : nullptr;
}

const RapidJsonHelper::Context kPreferencesContext{"GameInputPreferences"};

// The definition index of the entry's "abilityName", or -1 after the report of a name that is
// empty, defines nothing or is already in map.
template <typename T>
int32_t ReadAbilityIndex(const rapidjson::Value& entry, const UnorderedMap<int32_t, T>& map)
{
    const char* name = RapidJsonHelper::GetString(kPreferencesContext, entry, "abilityName");
    EntityDefId id;
    // An empty name never reaches SetName; the test below reports it together with the names that
    // define nothing.
    if (name[0] != '\0')
        id.SetName(name);
    if (name[0] == '\0' || !id.IsValid())
    {
        OUTPUT_PRINT("GameInputPreferences::LoadFromJson : AbilityName is not valid : %s", name);
        return -1;
    }
    // The first stored entry wins, so the callers can Add the returned index without checking for
    // the key again.
    if (map.HasKey(id.Index()))
    {
        OUTPUT_PRINT("GameInputPreferences::LoadFromJson : Ignoring duplicate AbilityName : %s", name);
        return -1;
    }
    return id.Index();
}

// The objects of the preferences' list name, each handed to read; other elements are reported.
template <typename Read>
void ForEachListEntry(rapidjson::Value& preferences, const char* name, Read read)
{
    rapidjson::Value list;
    // The loop needs list to be an array, since rapidjson asserts when GetArray is called on a
    // value of another type.
    RapidJsonHelper::GetArray(kPreferencesContext, preferences, name, list);
    for (const rapidjson::Value& entry : list.GetArray())
    {
        if (entry.IsObject())
            read(entry);
        else
            RapidJsonHelper::LogError(kPreferencesContext, "array element is not an Object");
    }
}

// The name the definition of index is known by; empty when the data no longer defines it.
const char* AbilityNameOf(int32_t index)
{
    if (g_entityDefSystem == nullptr || !g_entityDefSystem->IsEntityDefIndexValid(index))
        return "";
    return g_entityDefSystem->GetDef(index)->entityDefId.GetName();
}
} // namespace

GameInputPreferences::GameInputPreferences(GameInputs& owner)
    : owner(owner)
{
}

UseAbilityInputCastBehavoir GameInputPreferences::GetCastBehavoir(const EntityDefId& abilityDefId) const
{
    UseAbilityInputCastBehavoir stored = UseAbilityInputCastBehavoir::Invalid;
    if (abilityCastBehavoirs.TryGetValue(stored, abilityDefId.Index()))
        return stored;
    const IAbilityDef* def = AbilityDefOf(abilityDefId);
    return def != nullptr && def->isQuickCastByDefault ? UseAbilityInputCastBehavoir::Quick
                                                       : UseAbilityInputCastBehavoir::Normal;
}

void GameInputPreferences::SetCastBehavoir(const EntityDefId& abilityDefId, UseAbilityInputCastBehavoir castBehavoir)
{
    // Preference is the value by which a key defers to this table, so as a stored answer it would
    // resolve to nothing.
    if (!ASSERT(castBehavoir != UseAbilityInputCastBehavoir::Preference))
        return;
    const int32_t key = abilityDefId.Index();
    if (abilityCastBehavoirs.HasKey(key))
        abilityCastBehavoirs.Get(key) = castBehavoir;
    else
        abilityCastBehavoirs.Add(key, castBehavoir);
    // Called after the table holds the new value, because the owner syncs its inputs from it at
    // once.
    owner.OnPreferencesChanged();
}

bool GameInputPreferences::HasCastBehavoir(const EntityDefId& abilityDefId) const
{
    return abilityCastBehavoirs.HasKey(abilityDefId.Index());
}

void GameInputPreferences::ForgetCastBehavoir(const EntityDefId& abilityDefId)
{
    const int32_t key = abilityDefId.Index();
    // Without this test a call for an ability with nothing stored would still sync the inputs and
    // refresh the rebinding list.
    if (!abilityCastBehavoirs.HasKey(key))
        return;
    abilityCastBehavoirs.Remove(key);
    owner.OnPreferencesChanged();
}

bool GameInputPreferences::ShouldMoveWithinRange(const EntityDefId& abilityDefId) const
{
    bool stored = false;
    if (shouldMoveWithinRanges.TryGetValue(stored, abilityDefId.Index()))
        return stored;
    const IAbilityDef* def = AbilityDefOf(abilityDefId);
    if (!ASSERT_AS(def != NULL, "ability != NULL"))
        return true;
    return def->shouldMoveToWithinRangeByDefault;
}

void GameInputPreferences::ToggleShouldMoveWithinRange(const EntityDefId& abilityDefId)
{
    const int32_t key = abilityDefId.Index();
    // Worked out through the getter before the table is touched, so the first toggle starts from
    // the definition's default. With a default of true and nothing stored, it stores false; a
    // second toggle stores true, and the entry stays although it now equals the default.
    const bool flipped = !ShouldMoveWithinRange(abilityDefId);
    if (shouldMoveWithinRanges.HasKey(key))
        shouldMoveWithinRanges.Get(key) = flipped;
    else
        shouldMoveWithinRanges.Add(key, flipped);
    owner.OnPreferencesChanged();
}

void GameInputPreferences::SetShouldQuickCastOnKeyUp(bool value)
{
    shouldQuickCastOnKeyUp = value;
    owner.OnPreferencesChanged();
}

void GameInputPreferences::ClearAbilityPreferences()
{
    // Both tables are emptied before the one call to the owner, so the inputs sync once and not
    // against a half-cleared state. shouldQuickCastOnKeyUp is not reset here.
    abilityCastBehavoirs.Clear();
    shouldMoveWithinRanges.Clear();
    owner.OnPreferencesChanged();
}

void GameInputPreferences::ReadCastBehavoirs(rapidjson::Value& preferences)
{
    // Cleared first, so that duplicates are judged within this list and not against the entries of
    // an earlier load.
    abilityCastBehavoirs.Clear();
    ForEachListEntry(preferences, "abilityCastBehavoirs", [this](const rapidjson::Value& entry) {
        const int32_t index = ReadAbilityIndex(entry, abilityCastBehavoirs);
        if (index == -1)
            return;
        const char* text = RapidJsonHelper::GetString(kPreferencesContext, entry, "castBehavoir");
        UseAbilityInputCastBehavoir castBehavoir = FromString<UseAbilityInputCastBehavoir>(text);
        // An unknown word and Preference are handled differently: the first is reported and stored
        // as Normal, which then overrides a definition that casts quickly by default, while the
        // second stores nothing and leaves the default in force.
        if (castBehavoir == UseAbilityInputCastBehavoir::Invalid)
        {
            RapidJsonHelper::LogError(kPreferencesContext, "'%s' is not a valid enum value for '%s'", text,
                                      "castBehavoir");
            castBehavoir = UseAbilityInputCastBehavoir::Normal;
        }
        if (castBehavoir == UseAbilityInputCastBehavoir::Preference)
        {
            OUTPUT_PRINT("GameInputPreferences::LoadFromJson : Ignoring CastBehavoir::Preference : %s",
                         AbilityNameOf(index));
            // Nothing was added for this ability, so a later entry of the same name is not a
            // duplicate and can still be stored.
            return;
        }
        abilityCastBehavoirs.Add(index, castBehavoir);
    });
}

void GameInputPreferences::ReadMoveWithinRanges(rapidjson::Value& preferences)
{
    shouldMoveWithinRanges.Clear();
    ForEachListEntry(preferences, "shouldMoveWithinRanges", [this](const rapidjson::Value& entry) {
        const int32_t index = ReadAbilityIndex(entry, shouldMoveWithinRanges);
        if (index != -1)
            shouldMoveWithinRanges.Add(index,
                                       RapidJsonHelper::GetBool(kPreferencesContext, entry, "shouldMoveWithinRange"));
    });
}

void GameInputPreferences::WriteCastBehavoirs(rapidjson::Value& preferences,
                                              RapidJsonHelper::Allocator& allocator) const
{
    rapidjson::Value list(rapidjson::kArrayType);
    for (const auto& [index, castBehavoir] : abilityCastBehavoirs)
    {
        // Made anew in each turn, because rapidjson's PushBack moves the value into the array and
        // leaves entry null.
        rapidjson::Value entry(rapidjson::kObjectType);
        // AbilityNameOf gives an empty name for an index the data no longer defines, and
        // ReadAbilityIndex refuses an empty name.
        RapidJsonHelper::AddString(entry, allocator, "abilityName", AbilityNameOf(index));
        RapidJsonHelper::AddString(entry, allocator, "castBehavoir", NameOrEmpty(castBehavoir));
        list.PushBack(entry, allocator);
    }
    RapidJsonHelper::AddValue(preferences, allocator, "abilityCastBehavoirs", list);
}

void GameInputPreferences::WriteMoveWithinRanges(rapidjson::Value& preferences,
                                                 RapidJsonHelper::Allocator& allocator) const
{
    rapidjson::Value list(rapidjson::kArrayType);
    for (const auto& [index, shouldMove] : shouldMoveWithinRanges)
    {
        rapidjson::Value entry(rapidjson::kObjectType);
        RapidJsonHelper::AddString(entry, allocator, "abilityName", AbilityNameOf(index));
        // The key is a literal, which rapidjson refers to without copying; a name from a temporary
        // buffer could not be passed this way.
        entry.AddMember("shouldMoveWithinRange", shouldMove, allocator);
        list.PushBack(entry, allocator);
    }
    RapidJsonHelper::AddValue(preferences, allocator, "shouldMoveWithinRanges", list);
}
