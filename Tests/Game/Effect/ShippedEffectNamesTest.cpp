// Every effect, sound and effect alias the shipped definitions and world constants name is there: an
// effect as a file of the data folder, a sound in the sound sets, an alias in the built table of
// every skin of every unit that uses the definition naming it. The names are gathered by writing
// each definition and section through an archive that keeps what its effect, sound and alias
// fields hold, so a field added to any record is covered without a list kept here.
#include "Core/Data/DataSystem.h"
#include "Core/Effect/EffectId.h"
#include "Core/Sound/SoundId.h"
#include "Core/Sound/SoundSettings.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Skin/ISkin.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitEffectAlias.h"
#include "Game/Entity/Unit/UnitEffectAliasId.h"
#include "Game/Entity/Unit/UnitEntityDef.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldConstData.h"
#include "Support/FakeSoundSystem.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// A name one record field holds, and the definition or section it stands in.
struct NamedReference
{
    std::string owner;
    std::string label;
    std::string name;
};

// Writes nothing: it only keeps the non-empty names of the effect, sound and alias fields written.
class NameCollectingArchive : public Archive
{
public:
    std::string owner;
    std::vector<NamedReference> effects;
    std::vector<NamedReference> sounds;
    std::vector<NamedReference> aliases;

    const char* GetLocation(char* out) override
    {
        std::snprintf(out, kArchiveLocationCapacity, "%s", owner.c_str());
        return out;
    }
    void ReportError(const char*) override {}

    void WriteField(const char* label, ArchivableField& field) override
    {
        if (const auto* effect = dynamic_cast<const EffectId*>(&field))
            Keep(effects, label, effect->GetName());
        else if (const auto* sound = dynamic_cast<const SoundId*>(&field))
            Keep(sounds, label, sound->GetName());
        else if (const auto* alias = dynamic_cast<const UnitEffectAliasId*>(&field))
            Keep(aliases, label, alias->GetName());
        else
            field.Write(label, *this);
    }

    void WriteRawLine(const char*) override {}
    void WriteInt4(const char*, const Int4&) override {}
    void WriteColor(const char*, const Color&) override {}
    void WriteRect(const char*, const Rect&) override {}
    void WriteSize(const char*, const Size&) override {}
    void WritePoint(const char*, const Point&) override {}
    void WriteVector4(const char*, const Vector4&) override {}
    void WriteMatrix44(const char*, const Matrix44&) override {}
    void WriteMatrix33(const char*, const Matrix33&) override {}
    void WriteVector3(const char*, const Vector3&) override {}
    void WriteVector2(const char*, const Vector2&) override {}
    void WriteString(const char*, const DynamicString&) override {}
    void WriteString(const char*, const char*, int32_t) override {}
    void WriteChar(const char*, const char&) override {}
    void WriteBool(const char*, const bool&) override {}
    void WriteFloat(const char*, const float&) override {}
    void WriteInt64(const char*, const int64_t&) override {}
    void WriteInt(const char*, const int32_t&, const IntFormat&) override {}
    void WriteInt(const char*, const int32_t&) override {}
    void WriteBytes(const char*, const void*, int32_t) override {}

private:
    void Keep(std::vector<NamedReference>& names, const char* label, const char* name)
    {
        if (name != nullptr && name[0] != '\0')
            names.push_back({owner, label, name});
    }
};

// The shipped definitions and world constants, the shipped sound sets in a sound system, and every
// name their records hold.
class ShippedEffectNamesTest : public ::testing::Test
{
protected:
    ShippedEffectNamesTest()
        : previousSettings(g_soundSettings)
        , previousSounds(g_soundSystem)
    {
        g_soundSettings = &settings;
        g_soundSystem = &sounds;
        {
            OutputCapture capture;
            sounds.Setup();
        }
        for (int32_t index = 0; index < g_entityDefSystem->GetDefCount(); ++index)
        {
            EntityDef* def = g_entityDefSystem->GetDef(index);
            if (def == nullptr)
                continue;
            names.owner = def->entityDefId.GetName();
            def->Write(names);
        }
        WorldConst::SectionTable sections;
        g_worldConst->GetSections(sections);
        for (const WorldConst::Section& section : sections)
        {
            if (section.data == nullptr)
                continue;
            names.owner = section.label;
            section.data->Write(names);
        }
    }

    ~ShippedEffectNamesTest() override
    {
        sounds.Teardown();
        g_soundSystem = previousSounds;
        g_soundSettings = previousSettings;
    }

    // The skin definition indices of every unit that lists the ability among its abilities.
    static std::vector<int32_t> SkinsOfUnitsWith(const std::string& ability)
    {
        std::vector<int32_t> skins;
        for (int32_t index = 0; index < g_entityDefSystem->GetDefCount(); ++index)
        {
            const EntityDef* def = g_entityDefSystem->GetDef(index);
            if (def == nullptr || def->entityType != EntityType::Unit)
                continue;
            const IUnitDef& unit = static_cast<const UnitEntityDef*>(def)->iUnitDef;
            bool hasAbility = false;
            for (const EntityDefId& id : unit.abilities.abilities)
                hasAbility = hasAbility || ability == id.GetName();
            if (!hasAbility)
                continue;
            for (const UnitSkinGroupDef& group : unit.skins.skinGroupDefs)
                for (const EntityDefId& skin : group._skins.ids)
                    skins.push_back(skin.Index());
        }
        return skins;
    }

    static std::set<std::string> NamesOf(const std::vector<NamedReference>& references)
    {
        std::set<std::string> found;
        for (const NamedReference& reference : references)
            found.insert(reference.name);
        return found;
    }

    static std::string Where(const NamedReference& reference)
    {
        return reference.owner + " " + reference.label + " \"" + reference.name + "\"";
    }

    ScopedWorldSystems systems;
    SoundSettings settings;
    FakeSoundSystem sounds;
    NameCollectingArchive names;

private:
    SoundSettings* previousSettings;
    SoundSystem* previousSounds;
};
} // namespace

TEST_F(ShippedEffectNamesTest, EveryEffectAndSoundNamedIsShipped)
{
    OutputCapture capture;
    for (const NamedReference& effect : names.effects)
    {
        EXPECT_TRUE(g_dataSystem->GetAddress("Effect", ".effect", effect.name.c_str(), "ShippedEffectNamesTest", true)
                        .IsValid())
            << Where(effect);
    }
    for (const NamedReference& sound : names.sounds)
        EXPECT_NE(sounds.FindSound(sound.name.c_str(), "ShippedEffectNamesTest"), nullptr) << Where(sound);
    // The status effects, a flair, the casts of both skin groups and the attacks' flights are among
    // what is named, so the names were gathered from every kind of record that holds them.
    const std::set<std::string> effects = NamesOf(names.effects);
    for (const char* shown : {"Level_Up_Ring", "Status_Stunned", "Status_TowerTargetOther", "Flair_Ember_Wisps",
                              "Cast_Gather", "Cast_Release_Frost", "Trailing_Projectile", "Hit_Spark"})
        EXPECT_EQ(effects.count(shown), 1u) << shown;
    EXPECT_EQ(NamesOf(names.sounds).count("status_silenced"), 1u);
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);
}

// An alias named by an ability resolves on every skin of every unit that has the ability; one named
// elsewhere on some skin.
TEST_F(ShippedEffectNamesTest, EveryAliasNamedResolvesInTheSkinsOfItsUsers)
{
    OutputCapture capture;
    ASSERT_FALSE(names.aliases.empty());
    for (const NamedReference& reference : names.aliases)
    {
        SCOPED_TRACE(Where(reference));
        UnitEffectAliasId alias(reference.name.c_str());
        const int32_t ownerIndex = g_entityDefSystem->FindDefIndex(reference.owner.c_str());
        const EntityDef* owner = ownerIndex != -1 ? g_entityDefSystem->GetDef(ownerIndex) : nullptr;
        if (owner != nullptr && owner->entityType == EntityType::Ability)
        {
            const std::vector<int32_t> skins = SkinsOfUnitsWith(reference.owner);
            EXPECT_FALSE(skins.empty()) << "no unit uses it";
            for (int32_t skin : skins)
                EXPECT_NE(alias.Resolve(skin, false), nullptr)
                    << g_entityDefSystem->GetDef(skin)->entityDefId.GetName();
            continue;
        }
        bool resolved = false;
        for (int32_t index = 0; index < g_entityDefSystem->GetDefCount() && !resolved; ++index)
        {
            const EntityDef* def = g_entityDefSystem->GetDef(index);
            resolved = def != nullptr && def->entityType == EntityType::Skin && alias.Resolve(index, false) != nullptr;
        }
        EXPECT_TRUE(resolved) << "no skin has it";
    }
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);
}

// Each hero's own abilities name a start and an execute alias; its Frost skin shows each of them
// with effects of its own.
TEST_F(ShippedEffectNamesTest, EveryHeroAbilityStartsAndExecutesThroughAliasesTheFrostSkinOverrides)
{
    OutputCapture capture;
    int32_t heroAbilities = 0;
    for (int32_t index = 0; index < g_entityDefSystem->GetDefCount(); ++index)
    {
        const EntityDef* def = g_entityDefSystem->GetDef(index);
        if (def == nullptr || def->entityType != EntityType::Unit ||
            std::string(def->entityDefId.GetName()).rfind("Hero_", 0) != 0)
            continue;
        const IUnitDef& unit = static_cast<const UnitEntityDef*>(def)->iUnitDef;
        const std::string own = std::string(def->entityDefId.GetName()).substr(5);
        std::map<std::string, int32_t> skinOfGroup;
        for (const UnitSkinGroupDef& group : unit.skins.skinGroupDefs)
            skinOfGroup[static_cast<const char*>(group.groupName)] = group._skins.ids[0].Index();
        ASSERT_EQ(skinOfGroup.size(), 2u) << def->entityDefId.GetName();
        for (const EntityDefId& id : unit.abilities.abilities)
        {
            const std::string name = id.GetName();
            if (name.rfind("Ability_" + own + "_", 0) != 0 && name != "Ability_Attack_" + own)
                continue;
            SCOPED_TRACE(name);
            ++heroAbilities;
            IAbilityDef* ability = IAbilityDef::FromDef(id.EntityDef());
            ASSERT_NE(ability, nullptr);
            for (UnitEffectAliasId* alias :
                 {&ability->effectsDef.startEffectAliasId, &ability->effectsDef.executeEffectAliasId})
            {
                ASSERT_TRUE(alias->HasName());
                const EffectId* classic = alias->GetEffectId(skinOfGroup["Default"], 0);
                const EffectId* frost = alias->GetEffectId(skinOfGroup["Frost"], 0);
                ASSERT_NE(classic, nullptr);
                ASSERT_NE(frost, nullptr);
                EXPECT_STRNE(classic->GetName(), frost->GetName());
                EXPECT_NE(alias->GetSoundId(skinOfGroup["Default"], 0), nullptr);
            }
        }
    }
    EXPECT_GE(heroAbilities, 40);
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0]);
}
