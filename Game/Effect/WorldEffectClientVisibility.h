// Which clients see a world effect: nobody (Invalid), everyone, one player, one team, or everyone
// but one player or one team. The index is the player or team index; Everyone has none.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/EnumNames.h"

#include <cstdint>

#define WORLD_EFFECT_CLIENT_VISIBILITY_TYPE_VALUES(VALUE) \
    VALUE(Everyone)                                       \
    VALUE(Player)                                         \
    VALUE(Team)                                           \
    VALUE(AllButPlayer)                                   \
    VALUE(AllButTeam)
DEFINE_LISTED_ENUM(WorldEffectClientVisibilityType, kWorldEffectClientVisibilityTypeCount,
                   WORLD_EFFECT_CLIENT_VISIBILITY_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

class WorldEffectClientVisibility : public Archivable, public Checksummable
{
public:
    WorldEffectClientVisibility() = default;
    WorldEffectClientVisibility(WorldEffectClientVisibilityType type, int32_t index)
        : type(type)
        , index(index)
    {
    }

    // "type" as a number from -1 to 4, then "index" unless the type is Everyone.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The type, plus the index unless the type is Everyone.
    void GetChecksum(int32_t& checksum) const override;

    // Whether a client whose active player has these indexes (-1 each without one) sees the
    // effect; a type outside the list is reported and seen by nobody.
    bool IsVisibleFor(int32_t activePlayerIndex, int32_t activeTeamIndex) const;

    bool operator==(const WorldEffectClientVisibility& rhs) const { return type == rhs.type && index == rhs.index; }

    WorldEffectClientVisibilityType type = WorldEffectClientVisibilityType::Invalid;
    int32_t index = -1;

private:
    template <typename Io>
    void Visit(Io& io);
};
