/*
 * Turns an alias name into the alias of a given skin, and from there into the effect or sound of a
 * level. Resolve does the lookup and keeps one answer, keyed by skin index and table version; the
 * effect, sound and preload calls all go through it. A change of name, by reading or by SetName,
 * empties that cache, as the name is not part of its key.
 */
#include "Game/Entity/Unit/UnitEffectAliasId.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Skin/ISkin.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitEffectAlias.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"

namespace
{
constexpr uint32_t kAliasIdHashStart = 0x811C9DC5u;
constexpr uint32_t kAliasIdHashFactor = 0x676B13u;
constexpr int32_t kAliasIdPreloadTopLevel = 3;

// The built alias table of the skin definition at index, or null (asserted) for an index or a
// definition that is no skin.
const UnitEffectAliasTable* FindSkinAliasTable(int32_t skinDefIndex)
{
    if (!ASSERT_AS(g_entityDefSystem != nullptr && skinDefIndex != -1 &&
                       skinDefIndex < g_entityDefSystem->GetDefCount(),
                   "skinDefIndex != -1 && skinDefIndex < g_entityDefSystem->DefCount()"))
        return nullptr;
    const EntityDef* entityDef = g_entityDefSystem->GetDef(skinDefIndex);
    if (!ASSERT_AS(entityDef != nullptr && entityDef->entityType == EntityType::Skin && entityDef->proxyEntity &&
                       entityDef->proxyEntity->ISkin() != nullptr,
                   "entityDef != NULL && entityDef->entityType == EntityType::Skin"))
        return nullptr;
    return &entityDef->proxyEntity->ISkin()->Def()->effects.builtAliasTable;
}
} // namespace

void UnitEffectAliasId::Read(const char* label, Archive& archive)
{
    archive.ReadStringOrEmpty(label, name.GetBuffer(), kNameCapacity);
    // The read fills the buffer directly and bypasses SetName, so the alias of the old name has to
    // be forgotten here.
    ClearCache();
}

void UnitEffectAliasId::SetName(const char* newName)
{
    name = newName != nullptr ? newName : "";
    ClearCache();
}

void UnitEffectAliasId::ClearCache()
{
    // Resolve turns away index -1 before it compares, so this value matches no request and forces
    // a new lookup.
    cachedSkinDefIndex = -1;
    cachedTableVersion = -1;
    cachedAlias = nullptr;
}

const UnitEffectAlias* UnitEffectAliasId::Resolve(int32_t skinDefIndex, bool reportMissing)
{
    const UnitEffectAliasTable* table = FindSkinAliasTable(skinDefIndex);
    if (table == nullptr)
        return nullptr;
    // The version counts as well as the skin: the cached pointer comes from the table's list,
    // which a rebuild fills anew under the same skin index.
    if (cachedSkinDefIndex != skinDefIndex || cachedTableVersion != table->Version())
    {
        cachedSkinDefIndex = skinDefIndex;
        cachedTableVersion = table->Version();
        // A miss is kept too, as null under the new key. A missing name is thus reported once and
        // not at each call, until another skin or version takes the single cache slot.
        cachedAlias = nullptr;
        if (HasName())
        {
            cachedAlias = table->Find(name);
            if (cachedAlias == nullptr && reportMissing)
                REPORT_ERROR("Failed to find UnitEffectAlias from table: %s\n\nError Context:\n%s", name.GetBuffer(),
                             "");
        }
    }
    return cachedAlias;
}

const EffectId* UnitEffectAliasId::GetEffectId(int32_t skinDefIndex, int32_t level)
{
    const UnitEffectAlias* alias = Resolve(skinDefIndex, true);
    return alias != nullptr ? alias->GetEffectForLevel(level) : nullptr;
}

const SoundId* UnitEffectAliasId::GetSoundId(int32_t skinDefIndex, int32_t level)
{
    const UnitEffectAlias* alias = Resolve(skinDefIndex, true);
    return alias != nullptr ? alias->GetSoundForLevel(level) : nullptr;
}

void UnitEffectAliasId::PreloadResources(const Entity* unit, const Entity* user)
{
    if (unit == nullptr || unit->IUnit() == nullptr)
    {
        // Without a unit there is no skin to look the name up in, so a definition used this way
        // must leave the alias empty.
        ASSERT_AS(!HasName(), "!HasName()");
        return;
    }
    if (!HasName())
        return;
    const UnitSkins& skins = unit->IUnit()->skins;
    const UnitSkinGroupDef* group = skins.GetCurrentSkinGroupDef();
    if (group == nullptr)
        return;
    const int32_t currentSkinDefIndex = skins.GetCurrentSkinDefIndex();
    for (const EntityDefId& skinId : group->_skins.ids)
    {
        const Entity* skin = skinId.GetProxySkin();
        if (skin == nullptr || skin->ISkin()->Def()->abilities.IsAbilityBlackListed(user))
            continue;
        const int32_t skinDefIndex = skinId.Index();
        if (skinDefIndex == -1)
            continue;
        // A miss here is cached as null, so the reporting calls below find the key unchanged and
        // stay silent.
        if (skinDefIndex == currentSkinDefIndex)
            Resolve(skinDefIndex, false);
        // The first call for a skin does the lookup and the other levels reuse it. Afterwards the
        // cache holds the last skin visited, which need not be the one worn.
        for (int32_t level = kAliasIdPreloadTopLevel; level >= 0; --level)
        {
            if (const EffectId* effect = GetEffectId(skinDefIndex, level))
                effect->PreloadResources();
        }
        for (int32_t level = kAliasIdPreloadTopLevel; level >= 0; --level)
        {
            if (const SoundId* sound = GetSoundId(skinDefIndex, level))
                sound->GetSoundDef();
        }
    }
}

uint32_t UnitEffectAliasId::GetHash() const
{
    uint32_t hash = kAliasIdHashStart;
    // Bytes of 0x80 and above are sign-extended, so 0xE9 enters as 0xFFFFFFE9 whether or not plain
    // char is signed on the platform. An empty name gives the start value.
    for (const char* c = name; *c != '\0'; ++c)
        hash = (hash * kAliasIdHashFactor) ^ static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*c)));
    return hash;
}
