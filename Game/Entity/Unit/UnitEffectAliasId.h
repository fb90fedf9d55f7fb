// The name of an effect alias of a unit's skin (the effect an ability plays on its owner when a use
// starts or executes). Definitions hold and archive only the name; the game view resolves it in the
// built alias table of the skin the unit wears and keeps the answer until the skin or the table's
// version changes, so steady use costs two compares.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"

#include <cstdint>
#include <cstring>

class EffectId;
class Entity;
class SoundId;
class UnitEffectAlias;

class UnitEffectAliasId : public ArchivableField
{
public:
    static constexpr int32_t kNameCapacity = 81;

    UnitEffectAliasId() = default;
    explicit UnitEffectAliasId(const char* name) { SetName(name); }

    // The name as a text field under the label; a longer name is reported by the archive. Reading
    // forgets what was resolved.
    void Read(const char* label, Archive& archive) override;
    void Write(const char* label, Archive& archive) override
    {
        archive.WriteString(label, name.GetBuffer(), kNameCapacity);
    }

    const char* GetName() const { return name; }
    void SetName(const char* newName);
    bool IsEmpty() const { return name.IsEmpty(); }
    bool HasName() const { return !IsEmpty(); }
    bool operator==(const UnitEffectAliasId& rhs) const { return std::strcmp(name, rhs.name) == 0; }

    // The alias in the built table of the skin definition at skinDefIndex, or null (an empty name,
    // a name the skin lacks, reported when reportMissing is set; an index that names no skin).
    const UnitEffectAlias* Resolve(int32_t skinDefIndex, bool reportMissing);
    // The level's effect or sound of the resolved alias (a missing alias reported), or null.
    const EffectId* GetEffectId(int32_t skinDefIndex, int32_t level);
    const SoundId* GetSoundId(int32_t skinDefIndex, int32_t level);
    // Loads what the alias shows and plays, levels 3 down to 0, on every skin of the unit's
    // current skin group but those that take user (the ability, buff or other definition the
    // alias is named by) away. The current skin resolves quietly first, so a missing alias is
    // reported for the other skins only.
    void PreloadResources(const Entity* unit, const Entity* user);

    // The string hash of the name, for keyed containers.
    uint32_t GetHash() const;

private:
    void ClearCache();

    FixedString<kNameCapacity> name;
    int32_t cachedSkinDefIndex = -1;
    int32_t cachedTableVersion = -1;
    const UnitEffectAlias* cachedAlias = nullptr;
};
