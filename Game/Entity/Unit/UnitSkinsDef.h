// The skins of a unit definition ("skins"): its skin groups, "skinGroupCount" of them under
// "skinGroup". Skin i of every group is the same look, so every group should hold as many skins
// as the first.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"

#include <cstdint>

class Entity;
class EntityDef;
class ISkinDef;
class UnitEffectsDef;

class UnitSkinsDef : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Once the definitions are loaded: builds the tables the skins of each skin index share across
    // the groups. A table a skin already has (the skin is listed by another unit) stays as it is,
    // with a warning unless the skin ignores sharing.
    void OnLoaded();
    // Every group, in order; entityDef: the unit definition.
    void Validate(const EntityDef* entityDef) const;

    // Skin 0 of the first group named exactly groupName; null for an empty name or no such group.
    ISkinDef* GetFirstSkinDefOfGroup(const char* groupName) const;

    DynamicVector<UnitSkinGroupDef> skinGroupDefs;

private:
    // Skin skinIndex of a group after the first, which every group must have; null (asserted) when
    // it has none.
    Entity* LaterGroupSkin(int32_t groupIndex, int32_t skinIndex) const;
    // The resolved animators of skin skinIndex of every group: the first group's skin from its own
    // data, each later group's from the first's overridden by its own.
    void BuildAnimators(int32_t skinIndex, Entity& defaultSkin);
    // The effective feet of skin skinIndex of every group: the first group's skin's from its own
    // data, each later group's from the first's overridden foot by foot by its own.
    void BuildFootDefs(int32_t skinIndex, Entity& defaultSkin);
    // The voice lines in effect of skin skinIndex of every group: the first group's skin's its
    // own, each later group's its own kinds over the first's.
    void BuildDialogTables(int32_t skinIndex, Entity& defaultSkin);
    // The built effect alias tables of skin skinIndex of every group: the first group's skin from
    // its own tables, each later group's from the first's overridden by its own. The members pick one of
    // the two kinds out of a skin's effects (built and as read); tableName goes into the shared skin's warning.
    template <typename Table>
    void BuildEffectAliasTables(int32_t skinIndex, Entity& defaultSkin, Table UnitEffectsDef::*builtTable,
                                Table UnitEffectsDef::*dataTable, const char* tableName);

    template <typename Io>
    void Visit(Io& io);
};
