// The look of a composite bar: the bar's rectangle, end caps and missing-part offset, the brushes
// of its parts (one set per relation to the local player, or one for all), its lagged, bonus and
// desired-expenditure parts, its overlays, its value and restore-rate texts and its pip divisions.
// Parts a bar never shows are left out of the data by their flags.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/UserInterface/CompositeBarBrushes.h"
#include "Game/UserInterface/CompositeBarPipDivisionData.h"
#include "Game/UserInterface/StatusTextFormatEnums.h"
#include "Game/UserInterface/UnitTeamColors.h"

#include <cstdint>

class CompositeBarRenderData : public Archivable
{
public:
    using TeamBrushes = EnumIndexedArray<UnitTeamType, CompositeBarBrushes, kUnitTeamTypeCount>;

    // A text of the bar: its formats, rectangle, font and colours by relation.
    struct Text
    {
        EnumIndexedArray<CompositeBarTextFormatType, StringId, kCompositeBarTextFormatTypeCount> formats;
        WindowLayout layout;
        FontRef font;
        UnitTeamColors colors;
        UnitTeamColors dropShadowColors;
    };

    // The labels in their order, each flagged group only under its flag.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The fill brushes of the relation; with team brushes a relation outside the six is reported
    // and gets the single set.
    const CompositeBarBrushes& GetBarBrushes(UnitTeamType teamType) const;
    const CompositeBarBrushes& GetLaggedBrushes(UnitTeamType teamType) const;
    // Makes the textures of every brush and animation the bar names now.
    void LoadBrushTextures() const;

    WindowLayout barLayout;
    // Pixels.
    int32_t endCapWidth = 0;
    int32_t endCapOffset = 0;
    int32_t barMissingOffset = 0;
    BrushId underlay;
    bool hasTeamBrushes = true;
    TeamBrushes teamBarBrushes;
    CompositeBarBrushes barBrushes;
    bool hasLaggedAndBonusBrushes = true;
    CompositeBarBrushes primaryBonusBrushes;
    CompositeBarBrushes secondaryBonusBrushes;
    TeamBrushes teamLaggedBrushes;
    CompositeBarBrushes laggedBrushes;
    bool hasDesiredExpenditureBrushes = true;
    CompositeBarBrushes desiredExpenditureCanAffordBrushes;
    CompositeBarBrushes desiredExpenditureCannotAffordBrushes;
    BrushId barMissingOverlay;
    BrushId overlay;
    bool hasText = true;
    Text text;
    bool hasRestoreRateText = false;
    Text restoreRateText;
    bool hasPipDivisions = false;
    CompositeBarPipDivisionData pipDivisionData;

private:
    template <typename Fields>
    void Visit(Fields fields);
    const CompositeBarBrushes& ChooseBrushes(const TeamBrushes& team, const CompositeBarBrushes& single,
                                             UnitTeamType teamType) const;
};
