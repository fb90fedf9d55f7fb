// The unit component that holds which skin group and which skin of it a unit wears ("skins"):
// both -1 until the world sets the skin when it creates the unit. The indexes are world state and
// part of the checksum; what the skin changes of the unit's looks is the game view's.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>
#include <functional>

class Entity;
class ISkinDef;
class UnitSkinGroupDef;
class UnitSkinsDef;

class UnitSkins : public Archivable, public Checksummable
{
public:
    UnitSkins(Entity* thisEntity, const UnitSkinsDef& def);

    // "skinGroupIndex", "skinIndex", as plain integers: a count could not carry -1 (no skin yet).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // skinGroupIndex + skinIndex.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(indexesSum.Get(
            [this] { return static_cast<uint32_t>(skinGroupIndex) + static_cast<uint32_t>(skinIndex); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return indexesSum; }

    // The first group that lists the skin, compared by definition; -1 for none.
    static int32_t FindSkinGroupIndex(const UnitSkinsDef& def, const EntityDefId& skinDefId);
    // An index outside the groups is reported and answers null.
    static const UnitSkinGroupDef* GetSkinGroupDef(const UnitSkinsDef& def, int32_t skinGroupIndex);
    // The group that lists the skin; null for an id that names nothing or no such group.
    static const UnitSkinGroupDef* FindSkinGroupDef(const UnitSkinsDef& def, const EntityDefId& skinDefId);
    // Null for -1 in either index; other indexes outside the lists are reported and answer null.
    static ISkinDef* GetSkinDef(const UnitSkinsDef& def, int32_t skinGroupIndex, int32_t skinIndex);
    // Any index outside the groups gives the first group; a definition without groups is reported.
    static const UnitSkinGroupDef* GetSkinGroupDefOrFirst(const UnitSkinsDef& def, int32_t skinGroupIndex);

    // Null for -1; another index outside the groups is reported and answers null.
    const UnitSkinGroupDef* GetCurrentSkinGroupDef() const;
    ISkinDef* GetCurrentSkinDef() const;
    // The definition index of the current skin, falling back to the first group and to skin 0 for
    // indexes outside the lists (-1 included); -1 when even that names nothing.
    int32_t GetCurrentSkinDefIndex() const;
    // The current skin's id, or an empty id when either index is invalid.
    EntityDefId GetCurrentSkinDefId() const;

    // Each setter answers whether the skin changed. Indexes outside the lists are reported and
    // change nothing.
    bool SetSkin(int32_t newSkinGroupIndex, int32_t newSkinIndex);
    bool SetSkinGroupIndex(int32_t newSkinGroupIndex);
    bool SetSkinIndex(int32_t newSkinIndex);
    // The first group and skin that are the skin's definition; an id that names nothing gives the
    // first skin silently, one the unit does not list is reported and gives it too.
    void SetSkinByDefId(const EntityDefId& skinDefId);
    // Skin 0 of the group so named; an empty name means the first group.
    void SetSkinWithGroupName(const char* groupName);
    // The first group of that exact name with the skin at skinIndex. An empty name means the first
    // group; a name the unit lacks, or a skin index its group lacks, is logged and falls back to the
    // first group, or to skin 0.
    bool SetSkinWithGroupNameAndSkinIndex(const char* groupName, int32_t skinIndex);
    // A definition's proxy wears its first skin the first time its looks are asked for.
    void ApplyDefaultSkinToProxy();
    // The definition was read again: the mesh, voice lines, animator, effects and add-ons are
    // rebuilt from the current skin as a skin change rebuilds them.
    void ReapplyDef() { OnSkinChanged(); }
    // Every skin definition of the current group, or of every group, in order, for the preloads of
    // the presentation parts. Without a current group only the whole set can be visited: asking for
    // the current group is reported and visits nothing.
    void ForEachSkinDef(bool currentSkinGroupOnly, const std::function<void(ISkinDef&)>& visit) const;

    int32_t SkinGroupIndex() const { return skinGroupIndex; }
    int32_t SkinIndex() const { return skinIndex; }
    const UnitSkinsDef& ThisDef() const { return def; }

private:
    const UnitSkinGroupDef* SkinGroupDef() const;
    void OnSkinChanged();
    const char* UnitDefName() const;

    Entity* thisEntity;
    const UnitSkinsDef& def;
    int32_t skinGroupIndex = -1;
    int32_t skinIndex = -1;
    // Marked where the indexes change (every change goes through OnSkinChanged) and where they are
    // read.
    PartKeptChecksum indexesSum;

    template <typename Io>
    void Visit(Io& io);
};
