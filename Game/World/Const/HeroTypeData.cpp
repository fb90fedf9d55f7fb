/*
 * Reads and writes how one attack type or strength is presented, with its search words stored as a
 * nested list object.
 */
#include "Game/World/Const/HeroTypeData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HeroTypeData)

template <typename Io>
void HeroTypeData::Visit(Io& io)
{
    io.Field("icon", icon);
    io.Field("nameString", nameString);
    io.Enum("labelColor", labelColor);
    io.Field("quickDescString", quickDescString);
    io.Field("descString", descString);
    io.Object("searchTerms", searchTerms);
}
