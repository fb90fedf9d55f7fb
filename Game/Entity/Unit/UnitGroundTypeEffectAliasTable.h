// The ground-type sound aliases a skin's animation key frames name: a unit's default table, a skin's overrides, or the
// merged table of a skin that is built from the two once the definitions are loaded.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/UnitGroundTypeEffectAlias.h"

#include <cstdint>

class UnitGroundTypeEffectAliasTable : public Archivable
{
public:
    // "aliasCount"/"alias"; the version is not archived.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Builds this (empty) table from the default table's aliases, each replaced by the override
    // table's alias of the same name; overrides without a default are reported and dropped. The
    // version grows, so references resolved into the table resolve again.
    void Build(const UnitGroundTypeEffectAliasTable& defaultTable, const UnitGroundTypeEffectAliasTable& overrideTable);
    // The first alias named exactly name, or null.
    const UnitGroundTypeEffectAlias* Find(const char* name) const;
    void PreloadResources();

    int32_t Version() const { return version; }

    DynamicVector<UnitGroundTypeEffectAlias> aliases;

private:
    int32_t version = 0;

    template <typename Io>
    void Visit(Io& io);
};
