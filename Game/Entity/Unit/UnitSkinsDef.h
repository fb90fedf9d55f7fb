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
    // The resolved animators of skin skinIndex of every group: the first group's skin from its own
    // data, each later group's from the first's overridden by its own.
    void BuildAnimators(int32_t skinIndex, Entity& defaultSkin);
};
