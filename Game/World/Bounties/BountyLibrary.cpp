#include "Game/World/Bounties/BountyLibrary.h"

#include "Core/Archive/CountedElements.h"
#include "Core/Utility/Output.h"

BountyLibrary::~BountyLibrary()
{
    DestroyBounties();
}

void BountyLibrary::DestroyBounties()
{
    bountiesByTypeName.Clear();
    for (BountyDef* bountyDef : bountyDefs)
        delete bountyDef;
    bountyDefs.Clear();
}

void BountyLibrary::Reset()
{
    DestroyBounties();
}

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

void BountyLibrary::Read(Archive& archive)
{
    DestroyBounties();
    ReadCountedElements(
        archive, "bountyCount", ElementCountOptions{}, [](int32_t) { return true; },
        [&]() {
            auto* bountyDef = new BountyDef();
            archive.ReadObject("bounty", *bountyDef);
            BountyDef::Text typeName = bountyDef->typeName;
            if (!AddBounty(bountyDef))
                archive.ReportErrorFormat("Bounty TypeName repeated : %s", typeName.GetBuffer());
        });
}

void BountyLibrary::Write(Archive& archive)
{
    WriteCountedElements(archive, "bountyCount", bountyDefs.Count(), ElementCountOptions{},
                         [&](int32_t i) { archive.WriteObject("bounty", *bountyDefs[i]); });
}

const BountyDef& BountyLibrary::FindBounty(const char* typeName) const
{
    const auto found = bountiesByTypeName.Find(typeName != nullptr ? typeName : "");
    if (found != bountiesByTypeName.End())
        return *found->second;
    REPORT_ERROR("Bounty TypeName not found : %s", typeName);
    return defaultBountyDef;
}
