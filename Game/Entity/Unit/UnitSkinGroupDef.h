// One skin group of a unit definition: a named row of skins with its own artwork. Skin i of every
// group is the same look in that group's variant; the first group holds the defaults.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/Entity/Unit/UnitSkinGroupUiDef.h"

#include <cstdint>

class EntityDef;
class ISkinDef;

class UnitSkinGroupDef : public Archivable
{
public:
    static constexpr int32_t kMaxGroupNameLength = 20;

    // "groupName", "ui", "skins".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // entityDef: the unit definition that lists the group. Every skin must name a skin definition;
    // each skin's black list is checked against the unit's abilities.
    void Validate(const EntityDef* entityDef) const;

    // The definition of skin skinIndex: null for -1, and for an index outside the group or a skin
    // that is no skin definition, both reported.
    ISkinDef* GetSkinDef(int32_t skinIndex) const;
    // The id of skin 0; the group must have one.
    const EntityDefId& GetFirstSkinDefId() const;

    FixedString<kMaxGroupNameLength + 1> groupName = "Default";
    UnitSkinGroupUiDef ui;
    // By skin index.
    EntityDefIdList _skins;

private:
    template <typename Io>
    void Visit(Io& io);
};
