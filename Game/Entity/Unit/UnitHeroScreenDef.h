// What the front end shows of a hero in its pickers and summaries: title, icons, ratings, the
// traits and factions it is searched by, and how its model is lit and placed in each panel. Units
// that are no hero leave it invalid.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Entity/Unit/UnitHeroPanelViewportDef.h"
#include "Game/Window/FrontEnd/FrontEndEnums.h"

#include <cstdint>

class UnitHeroScreenDef : public Archivable
{
public:
    static constexpr int32_t kMaxSearchTraitCount = 14;
    static constexpr int32_t kMaxFactionTypeCount = 11;
    using SearchTraits = FixedVector<UnitSearchTrait, kMaxSearchTraitCount>;

    // "isValid"; when true "title", "aiName", "summaryIcon", "pickerIcon", one "<rating>Rating" per
    // rating type, "searchTraitCount"/"trait", the three light colours, one "<viewport>-Data" per
    // panel viewport, "canHavePets", "factionTypeCount"/"factionType". Longer lists are reported
    // and keep their first entries.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool HasSearchTrait(UnitSearchTrait trait) const;
    // The role traits (Assassin to Tank) of the list in list order into out; the play-style traits
    // are left out.
    void GetRoleSearchTraits(SearchTraits& out) const;

    bool isValid = false;
    StringId title;
    StringId aiName;
    BrushId summaryIcon;
    BrushId pickerIcon;
    // A rating missing from the data is 0.
    FixedArray<int32_t, kUnitAttributeRatingTypeCount> ratings;
    SearchTraits searchTraits;
    Color ambientLightColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color diffuseLightColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Color shadowColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    FixedArray<UnitHeroPanelViewportDef, kHeroPanelViewportTypeCount> viewports;
    bool canHavePets = false;
    FixedVector<UnitFactionType, kMaxFactionTypeCount> factionTypes;

private:
    template <typename Io>
    void Visit(Io& io);
};
