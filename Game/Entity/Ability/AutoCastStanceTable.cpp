/*
 * Archives, checks and compares the auto-cast rules of a table that holds one entry per stance,
 * indexed by the stance's value. Reading and writing both go through Visit, which builds the field
 * label of an entry before handing the entry to the archive.
 */
#include "Game/Entity/Ability/AutoCastStanceTable.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr int kLabelCapacity = 64;

void StanceLabel(int32_t stance, char (&label)[kLabelCapacity])
{
    // Stance 1 gives "KillHeroStanceConditions"; the label is made from the stance's name, so
    // renaming a stance renames its field.
    StringPrint(label, sizeof(label), "%sStanceConditions", ToString(static_cast<AutoCastStance>(stance)));
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(AutoCastStanceTable)

template <typename Io>
void AutoCastStanceTable::Visit(Io& io)
{
    for (int32_t i = 0; i < kAutoCastStanceCount; ++i)
    {
        char label[kLabelCapacity];
        StanceLabel(i, label);
        io.Object(label, stances[i]);
    }
}

void AutoCastStanceTable::Validate(const EntityDef& def) const
{
    for (int32_t i = 0; i < kAutoCastStanceCount; ++i)
        stances[i].Validate(def);
}

const AutoCastConditions* AutoCastStanceTable::GetConditions(AutoCastStance stance) const
{
    const int32_t i = static_cast<int32_t>(stance);
    if (!ASSERT_AS(i >= 0 && i < kAutoCastStanceCount, "IsIndexValid(i)"))
        return nullptr;
    return &stances[i];
}

bool AutoCastStanceTable::operator==(const AutoCastStanceTable& rhs) const
{
    for (int32_t i = 0; i < kAutoCastStanceCount; ++i)
    {
        if (!(stances[i] == rhs.stances[i]))
            return false;
    }
    return true;
}
