// The status panel's pip layout and looks of a quest kind that counts in pips, under its
// definition's "questSummaryData". Held apart from the definition's own record so that the
// definitions, which much of the simulation includes, carry one pointer and none of the HUD's
// look records; copied whole with the definition.
#pragma once

#include "Core/Archive/Archive.h"

class QuestPipCountDef;

class QuestSummaryData : public Archivable
{
public:
    QuestSummaryData();
    QuestSummaryData(const QuestSummaryData& other);
    QuestSummaryData& operator=(const QuestSummaryData& other);
    ~QuestSummaryData();

    // "layoutData", "renderData".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    const QuestPipCountDef& Get() const;
    QuestPipCountDef& Get();

private:
    struct Pips;
    // Never null.
    Pips* pips;
};
