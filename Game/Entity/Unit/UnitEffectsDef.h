// How a skin's wearer looks in effects: the scale of the effects that follow its size, how it
// answers hits, its flair effects and its effect alias tables. The tables read are the skin's own
// (the default tables for the first skin group); the built tables, merged from them and the first
// group's when the unit definitions load, are the ones the game view resolves aliases in.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/FlairEffectDef.h"
#include "Game/Entity/Unit/UnitEffectAliasTable.h"
#include "Game/Entity/Unit/UnitGroundTypeEffectAliasTable.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"

#include <cstdint>

class UnitEffectsDef : public Archivable
{
public:
    // A wearer has room for this many flair effects.
    static constexpr int32_t kMaxFlairCount = 10;

    // "effectRenderScale", "defenseType", "flairEffectDefCount"/"flairEffectDef", "aliasTable",
    // "groundTypeAliasTable"; the built tables are not archived.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Reports more flair effects than a wearer has room for.
    void Validate() const;
    // The flair effects' particle resources and sounds, then both built tables'.
    void PreloadResources();

    // Multiplies the unit's render scale for the effects that scale with their owner.
    float effectRenderScale = 1.0f;
    DefenseResponderType defenseType = DefenseResponderType::Invalid;
    DynamicVector<FlairEffectDef> flairDefs;
    UnitEffectAliasTable aliasTable;
    UnitGroundTypeEffectAliasTable groundTypeAliasTable;

    UnitEffectAliasTable builtAliasTable;
    UnitGroundTypeEffectAliasTable builtGroundTypeAliasTable;

private:
    template <typename Io>
    void Visit(Io& io);
};
