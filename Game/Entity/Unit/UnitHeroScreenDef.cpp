/*
 * Archives the front end's data about a hero and filters its search traits. One Visit serves
 * reading and writing, with isValid first because it decides whether anything follows. The fields
 * kept per enum value are named from the enum's own text, so renaming a value there also renames
 * its field in the data.
 */
#include "Game/Entity/Unit/UnitHeroScreenDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"

namespace
{
using Label = FixedString<64>;

// The name of the value followed by suffix: "DefenseRating", "AvatarLobby-Data".
template <typename E>
Label LabelOf(int32_t value, const char* suffix)
{
    Label label;
    label.Format("%s%s", ToString(static_cast<E>(value)), suffix);
    return label;
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(UnitHeroScreenDef)

template <typename Io>
void UnitHeroScreenDef::Visit(Io& io)
{
    io.Bool("isValid", isValid);
    // An invalid definition is archived as this flag alone. When reading, the other members keep
    // the values they already had.
    if (!isValid)
        return;
    io.Field("title", title);
    io.Field("aiName", aiName);
    io.Field("summaryIcon", summaryIcon);
    io.Field("pickerIcon", pickerIcon);
    for (int32_t type = 0; type < kUnitAttributeRatingTypeCount; ++type)
        io.Int(LabelOf<UnitAttributeRatingType>(type, "Rating"), ratings[type]);
    io.ListKeepingFirst("searchTraitCount", "trait", searchTraits);
    io.Color("ambientLightColor", ambientLightColor);
    io.Color("diffuseLightColor", diffuseLightColor);
    io.Color("shadowColor", shadowColor);
    for (int32_t type = 0; type < kHeroPanelViewportTypeCount; ++type)
        io.Object(LabelOf<HeroPanelViewportType>(type, "-Data"), viewports[type]);
    io.Bool("canHavePets", canHavePets);
    io.ListKeepingFirst("factionTypeCount", "factionType", factionTypes);
}

bool UnitHeroScreenDef::HasSearchTrait(UnitSearchTrait trait) const
{
    for (UnitSearchTrait each : searchTraits)
    {
        if (each == trait)
            return true;
    }
    return false;
}

void UnitHeroScreenDef::GetRoleSearchTraits(SearchTraits& out) const
{
    out.Clear();
    for (UnitSearchTrait each : searchTraits)
    {
        // Relies on the order of the enum: a value placed between Assassin and Tank counts as a
        // role.
        if (each >= UnitSearchTrait::Assassin && each <= UnitSearchTrait::Tank)
            out.PushBack(each);
    }
}
