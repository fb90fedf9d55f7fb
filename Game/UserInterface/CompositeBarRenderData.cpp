/*
 * Reads and writes the look of a composite bar, picks brushes for a unit relation and loads the
 * textures ahead of drawing. Visit passes each flag before the fields it governs, so the flag's
 * value decides which fields follow. GetBarBrushes and GetLaggedBrushes share one rule in
 * ChooseBrushes: the relation's own set when hasTeamBrushes is on, the single set otherwise.
 */
#include "Game/UserInterface/CompositeBarRenderData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

namespace
{
// Beyond this a pixel value is a typing slip.
constexpr int32_t kMaxCompositeBarPixels = 4096;

// The value text and the restore-rate text have the same parts and sit side by side in one object,
// so each needs field names of its own.
struct CompositeBarTextLabels
{
    const char* formats;
    const char* layout;
    const char* font;
    const char* colors;
    const char* dropShadowColors;
};

constexpr CompositeBarTextLabels kValueTextLabels = {"textFormats", "textLayout", "textFont", "textColors",
                                                     "textDropShadowColors"};
constexpr CompositeBarTextLabels kRestoreRateTextLabels = {"restoreRateFormats", "restoreRateLayout", "restoreRateFont",
                                                           "restoreRateColors", "restoreRateDropShadowColors"};

// Both texts pass through here, which keeps their fields and order alike; only the labels differ.
template <typename Fields>
void VisitCompositeBarText(Fields fields, const CompositeBarTextLabels& labels, CompositeBarRenderData::Text& text)
{
    fields.Object(labels.formats, text.formats);
    fields.Object(labels.layout, text.layout);
    fields.Object(labels.font, text.font);
    fields.Object(labels.colors, text.colors);
    fields.Object(labels.dropShadowColors, text.dropShadowColors);
}
} // namespace

template <typename Fields>
void CompositeBarRenderData::Visit(Fields fields)
{
    fields.Object("barLayout", barLayout);
    // The ranges are symmetric, so a negative width or offset is accepted down to the same limit.
    fields.Int("endCapWidth", endCapWidth, -kMaxCompositeBarPixels, kMaxCompositeBarPixels);
    fields.Int("endCapOffset", endCapOffset, -kMaxCompositeBarPixels, kMaxCompositeBarPixels);
    fields.Int("barMissingOffset", barMissingOffset, -kMaxCompositeBarPixels, kMaxCompositeBarPixels);
    fields.Field("underlay", underlay);
    fields.Bool("hasTeamBrushes", hasTeamBrushes);
    // Only one of the two sets is visited, and the other keeps the value it had. Moving the flag
    // below this branch would make a read choose by the old value.
    if (hasTeamBrushes)
        fields.Object("teamBarBrushes", teamBarBrushes);
    else
        fields.Object("barBrushes", barBrushes);
    fields.Bool("hasLaggedAndBonusBrushes", hasLaggedAndBonusBrushes);
    if (hasLaggedAndBonusBrushes)
    {
        fields.Object("primaryBonusBrushes", primaryBonusBrushes);
        fields.Object("secondaryBonusBrushes", secondaryBonusBrushes);
        // The same flag decides here, so the fill and the lagged part are either both per relation
        // or both single.
        if (hasTeamBrushes)
            fields.Object("teamLaggedBrushes", teamLaggedBrushes);
        else
            fields.Object("laggedBrushes", laggedBrushes);
    }
    fields.Bool("hasDesiredExpenditureBrushes", hasDesiredExpenditureBrushes);
    if (hasDesiredExpenditureBrushes)
    {
        fields.Object("desiredExpenditureCanAffordBrushes", desiredExpenditureCanAffordBrushes);
        fields.Object("desiredExpenditureCannotAffordBrushes", desiredExpenditureCannotAffordBrushes);
    }
    fields.Field("barMissingOverlay", barMissingOverlay);
    fields.Field("overlay", overlay);
    fields.Bool("hasText", hasText);
    if (hasText)
        VisitCompositeBarText(fields, kValueTextLabels, text);
    fields.Bool("hasRestoreRateText", hasRestoreRateText);
    if (hasRestoreRateText)
        VisitCompositeBarText(fields, kRestoreRateTextLabels, restoreRateText);
    fields.Bool("hasPipDivisions", hasPipDivisions);
    if (hasPipDivisions)
        fields.Object("pipDivisionData", pipDivisionData);
}

DEFINE_READ_WRITE_THROUGH_VISIT(CompositeBarRenderData)

const CompositeBarBrushes& CompositeBarRenderData::ChooseBrushes(const TeamBrushes& team,
                                                                 const CompositeBarBrushes& single,
                                                                 UnitTeamType teamType) const
{
    if (!hasTeamBrushes)
        return single;
    // Both failed checks return the single set, so the caller gets a valid reference in every
    // case. Visit does not fill that set while hasTeamBrushes is on.
    if (!ASSERT_AS(teamType != UnitTeamType::Invalid, "ownershipType != UnitTeamType::Invalid"))
        return single;
    const int32_t index = static_cast<int32_t>(teamType);
    // Catches a value that is not Invalid but still lies outside the table.
    if (!ASSERT_AS(team.IsIndexValid(index), "IsIndexValid(i)"))
        return single;
    return team[index];
}

// The reference points into this object and must not outlive it.
const CompositeBarBrushes& CompositeBarRenderData::GetBarBrushes(UnitTeamType teamType) const
{
    return ChooseBrushes(teamBarBrushes, barBrushes, teamType);
}

const CompositeBarBrushes& CompositeBarRenderData::GetLaggedBrushes(UnitTeamType teamType) const
{
    return ChooseBrushes(teamLaggedBrushes, laggedBrushes, teamType);
}

// Ignores the flags: sets that this look does not use are asked to load as well, so the flags can
// change later without a set being left out. The fonts of the texts are not part of it.
void CompositeBarRenderData::LoadBrushTextures() const
{
    underlay.LoadBrushTextures();
    for (int32_t i = 0; i < kUnitTeamTypeCount; ++i)
    {
        teamBarBrushes[i].LoadBrushTextures();
        teamLaggedBrushes[i].LoadBrushTextures();
    }
    for (const CompositeBarBrushes* brushes :
         {&barBrushes, &laggedBrushes, &primaryBonusBrushes, &secondaryBonusBrushes,
          &desiredExpenditureCanAffordBrushes, &desiredExpenditureCannotAffordBrushes})
        brushes->LoadBrushTextures();
    barMissingOverlay.LoadBrushTextures();
    overlay.LoadBrushTextures();
}
