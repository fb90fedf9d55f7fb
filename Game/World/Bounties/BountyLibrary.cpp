/*
 * Owns the bounty definitions in a list and finds them by type name through a map that points into
 * that list's objects. Reading replaces the whole content, and AddBounty keeps the names unique.
 */
#include "Game/World/Bounties/BountyLibrary.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Utility/Output.h"

BountyLibrary::~BountyLibrary()
{
    DestroyBounties();
}

void BountyLibrary::DestroyBounties()
{
    // Cleared before the deletes, because its keys point at text inside the definitions.
    bountiesByTypeName.Clear();
    for (BountyDef* bountyDef : bountyDefs)
        delete bountyDef;
    bountyDefs.Clear();
}

void BountyLibrary::Reset()
{
    DestroyBounties();
}

// Takes ownership in either case: a repeated name deletes bountyDef, so the caller must not use it
// after false.
bool BountyLibrary::AddBounty(BountyDef* bountyDef)
{
    if (bountiesByTypeName.HasKey(bountyDef->typeName))
    {
        delete bountyDef;
        return false;
    }
    bountyDefs.PushBack(bountyDef);
    // The key is the definition's own text, which lives as long as the entry.
    bountiesByTypeName.Add(bountyDef->typeName.GetBuffer(), bountyDef);
    return true;
}

DEFINE_READ_WRITE_THROUGH_VISIT(BountyLibrary)

template <typename Io>
void BountyLibrary::Visit(Io& io)
{
    if (io.IsReading())
        DestroyBounties();
    VisitCountedElements(io, "bountyCount", ElementCountOptions{}, bountyDefs.Count(), AcceptAnyCount, [&](int32_t i) {
        if (!io.IsReading())
        {
            io.Object("bounty", *bountyDefs[i]);
            return;
        }
        auto* bountyDef = new BountyDef();
        io.Object("bounty", *bountyDef);
        // Copied beforehand because AddBounty may delete the definition, and the error message
        // still needs the name.
        BountyDef::Text typeName = bountyDef->typeName;
        if (!AddBounty(bountyDef))
            io.archive.ReportErrorFormat("Bounty TypeName repeated : %s", typeName.GetBuffer());
    });
}

const BountyDef& BountyLibrary::FindBounty(const char* typeName) const
{
    const auto found = bountiesByTypeName.Find(typeName != nullptr ? typeName : "");
    if (found != bountiesByTypeName.End())
        return *found->second;
    REPORT_ERROR("Bounty TypeName not found : %s", typeName);
    return defaultBountyDef;
}
