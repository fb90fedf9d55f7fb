/*
 * Holds the pip definition behind a pointer, so that its full type is needed here alone. Each
 * object owns its own allocation, made in both constructors and deleted in the destructor.
 */
#include "Game/Entity/Quest/QuestSummaryData.h"

#include "Game/Window/Hud/QuestWindow/QuestPipCountDef.h"

struct QuestSummaryData::Pips
{
    QuestPipCountDef def;
};

QuestSummaryData::QuestSummaryData()
    : pips(new Pips())
{
}

QuestSummaryData::QuestSummaryData(const QuestSummaryData& other)
    : Archivable(other)
    , pips(new Pips(*other.pips))
{
}

// Copies the contents into the existing allocation; the pointer itself never changes hands.
QuestSummaryData& QuestSummaryData::operator=(const QuestSummaryData& other)
{
    if (this != &other)
        *pips = *other.pips;
    return *this;
}

QuestSummaryData::~QuestSummaryData()
{
    delete pips;
}

void QuestSummaryData::Read(Archive& archive)
{
    pips->def.Read(archive);
}

void QuestSummaryData::Write(Archive& archive)
{
    pips->def.Write(archive);
}

const QuestPipCountDef& QuestSummaryData::Get() const
{
    return pips->def;
}

QuestPipCountDef& QuestSummaryData::Get()
{
    return pips->def;
}
