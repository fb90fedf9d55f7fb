// The hero cards' part of the card definition ("heroRendererDef"): the three most-wins remarks,
// the experience card's title, label and value format (two parameters: the experience into the
// level and the experience the level needs), the games labels and the attribute breakdown's
// labels. "rolesSubTitle", "attributeBreakdownFormat" and "attributeBonusHeader" are read and kept
// for the hero pages; no card draws them. All empty until read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedArray.h"

class GameInfoCardHeroRendererDef : public Archivable
{
public:
    static constexpr int kMostWinHeroTextCount = 3;

    // The keys in the order of the members below; the remarks are exactly three under
    // "mostWinHeroTextCount", or reported and kept as they were.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    FixedArray<StringId, kMostWinHeroTextCount> mostWinHeroText;
    BrushId experienceLevelIcon;
    StringId experienceLevelTitleText;
    StringId experienceKey;
    StringId experienceValueFormat;
    StringId gamesPlayedLabel;
    StringId gamesWonLabel;
    StringId rolesSubTitle;
    StringId attributeBreakdownFormat;
    StringId attributeBaseLabel;
    StringId attributeBonusHeader;
    StringId attributeBonusFromLevelLabel;
    StringId attributeBonusFromItemsAndBuffsLabel;
    StringId attributeHardCapLabel;
    StringId attributeSoftCapLabel;
    StringId attributeLossFromCapsLabel;

private:
    template <typename Io>
    void Visit(Io& io);
};
