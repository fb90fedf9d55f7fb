/*
 * Turns a stored name into a definition index through g_entityDefSystem and keeps the result in
 * the mutable cachedIndex, so even const lookups may write to the id. Lookups go through
 * ResolvedIndex, whose flag decides whether a failure is reported; the proxy getters build on
 * EntityDef and then test the kind. The value -1 stands both for not yet resolved and for not
 * found. A kept index is not compared with the name again, so code that changes the name must
 * reset the index too.
 */
#include "Game/Entity/EntityDefId.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefSystem.h"

#include <cstring>

namespace
{
int32_t FindDefIndex(const char* name)
{
    // With no definition system yet, the answer is -1, which is not kept as a result, so the same
    // id can still resolve later.
    return g_entityDefSystem != nullptr ? g_entityDefSystem->FindDefIndex(name) : -1;
}

// The proxy of id's definition when hasKind says it is of the kind; else null, reporting one
// of another kind.
template <typename HasKind>
Entity* GetProxyOfKind(const EntityDefId& id, const char* kindName, HasKind hasKind)
{
    // A name that resolves to nothing was already reported on the way here, so null is passed on
    // without a second report.
    Entity* proxy = id.GetProxyEntity();
    if (proxy == nullptr)
        return nullptr;
    if (hasKind(*proxy))
        return proxy;
    REPORT_ERROR("Entity does not support %s : %s", kindName, proxy->ToString().GetBuffer());
    return nullptr;
}
}

EntityDefId& EntityDefId::operator=(const EntityDefId& source)
{
    // The mode is left out, so a ByIndex id assigned from a ByName one still archives its index.
    name = source.name;
    cachedIndex = source.cachedIndex;
    return *this;
}

DEFINE_LABELLED_READ_WRITE_THROUGH_VISIT(EntityDefId)

template <typename Io>
void EntityDefId::Visit(Io& io, const char* label)
{
    switch (archiveMode)
    {
    case EntityDefIdArchiveMode::ByName:
        io.String(label, name.GetBuffer(), name.Capacity());
        // The index cached belongs to the name held before.
        if (io.IsReading())
            cachedIndex = -1;
        break;
    case EntityDefIdArchiveMode::ByIndex:
        // A name that resolves to nothing is written as -1 without a report, and TakeIndexRead
        // turns -1 into the empty id, so the name does not survive this form.
        VisitStoredForm(
            io, -1, [this] { return ResolvedIndex(false); }, [&io, label](int32_t& index) { io.Int(label, index); },
            [this, label](int32_t index) { TakeIndexRead(label, index); });
        break;
    default:
        ASSERT(false);
        break;
    }
    if (!io.IsReading() && io.archive.IsMeta())
    {
        // The 16 extra characters hold the 12 of "EntityDefId," and leave room after a full name
        // of 80.
        FixedString<kMaxNameLength + 16> line;
        line.Format("EntityDefId,%s", name.GetBuffer());
        io.archive.WriteRawLine(line);
    }
}

void EntityDefId::TakeIndexRead(const char* label, int32_t index)
{
    // Emptied first, because the id may hold an earlier value and SetIndex asserts that both parts
    // are unset.
    name.Clear();
    cachedIndex = -1;
    // An index from a peer or a file may name nothing: the id stays empty, logged, as an
    // unknown name would.
    if (index != -1 && (g_entityDefSystem == nullptr || !g_entityDefSystem->IsEntityDefIndexValid(index)))
    {
        OUTPUT_PRINT("EntityDefId %s names no definition: index %d read. The id is left empty.", label, index);
        return;
    }
    SetIndex(index);
}

void EntityDefId::SetName(const char* newName)
{
    ASSERT(name.IsEmpty());
    ASSERT(cachedIndex == -1);
    name.Clear();
    if (newName == nullptr)
        return;
    const size_t length = std::strlen(newName);
    // A name of 100 characters keeps its first 80, and the terminator goes to position 80, the
    // last of the 81 in the buffer.
    const size_t kept = length < static_cast<size_t>(kMaxNameLength) ? length : static_cast<size_t>(kMaxNameLength);
    std::memcpy(name.GetBuffer(), newName, kept);
    name.GetBuffer()[kept] = '\0';
}

void EntityDefId::SetIndex(int32_t defIndex)
{
    ASSERT(name.IsEmpty());
    ASSERT(cachedIndex == -1);
    if (defIndex == -1)
    {
        cachedIndex = -1;
        return;
    }
    // An index from a peer or a recording may name nothing: the id stays empty rather than
    // keep an index that a later lookup would read out of range.
    if (!ASSERT(g_entityDefSystem != NULL && g_entityDefSystem->IsEntityDefIndexValid(defIndex)))
    {
        name.Clear();
        cachedIndex = -1;
        return;
    }
    cachedIndex = defIndex;
    // The name is taken along so that GetName, and archiving by name, work for an id made from an
    // index.
    name = g_entityDefSystem->GetDef(defIndex)->entityDefId.GetName();
}

void EntityDefId::Clear()
{
    name.Clear();
    cachedIndex = -1;
}

int32_t EntityDefId::ResolvedIndex(bool report) const
{
    // An empty id answers -1 without a lookup or a report. A failed lookup leaves cachedIndex at
    // -1, so an unknown name is searched for, and with report set reported, on each call.
    if (cachedIndex == -1 && !name.IsEmpty())
    {
        cachedIndex = FindDefIndex(name);
        if (cachedIndex == -1 && report)
            REPORT_ERROR("EntityDefId not found: %s", name.GetBuffer());
    }
    return cachedIndex;
}

bool EntityDefId::IsValid() const
{
    return ResolvedIndex(false) != -1;
}

EntityDef* EntityDefId::EntityDef() const
{
    const int32_t index = ResolvedIndex(true);
    // The index is tested again before GetDef, since ResolvedIndex hands back a kept one without
    // asking the definition system.
    if (index == -1 || g_entityDefSystem == nullptr || !g_entityDefSystem->IsEntityDefIndexValid(index))
        return nullptr;
    return g_entityDefSystem->GetDef(index);
}

int32_t EntityDefId::Index() const
{
    return ResolvedIndex(true);
}

Entity* EntityDefId::GetProxyEntity() const
{
    const ::EntityDef* def = EntityDef();
    return def != nullptr ? def->proxyEntity : nullptr;
}

Entity* EntityDefId::GetProxyUnit() const
{
    return GetProxyOfKind(*this, "IUnit", [](Entity& proxy) { return proxy.IUnit() != nullptr; });
}

Entity* EntityDefId::GetProxySkin() const
{
    return GetProxyOfKind(*this, "ISkin", [](Entity& proxy) { return proxy.ISkin() != nullptr; });
}

Entity* EntityDefId::GetProxyItem() const
{
    return GetProxyOfKind(*this, "IItem", [](Entity& proxy) { return proxy.IItem() != nullptr; });
}

Entity* EntityDefId::GetProxyAbility() const
{
    return GetProxyOfKind(*this, "IAbility", [](Entity& proxy) { return proxy.IAbility() != nullptr; });
}

Entity* EntityDefId::GetProxyQuest() const
{
    return GetProxyOfKind(*this, "IQuest", [](Entity& proxy) { return proxy.IQuest() != nullptr; });
}

void EntityDefId::ResolveOrFail(const char* requestedBy) const
{
    if (cachedIndex != -1 || name.IsEmpty())
        return;
    if (ResolvedIndex(false) == -1)
        REPORT_ERROR("EntityDefId not found: %s\nRequested by: %s", name.GetBuffer(), requestedBy);
}

void EntityDefId::ResolveOrFailForDef(const ::EntityDef* requestingDef) const
{
    // Tested here as well as in ResolveOrFail, so that the requester's text is formatted only for
    // an id that still needs a lookup.
    if (cachedIndex != -1 || name.IsEmpty())
        return;
    // The temporary text lives until the end of the full expression, so the pointer into it holds
    // for the whole call.
    ResolveOrFail(requestingDef != nullptr ? requestingDef->ToString().GetBuffer() : "???");
}

void EntityDefId::ResolveAll(const DynamicVector<EntityDefId>& ids, const char* requestedBy)
{
    for (const EntityDefId& id : ids)
        id.ResolveOrFail(requestedBy);
}

void EntityDefId::ResolveAllForDef(const DynamicVector<EntityDefId>& ids, const ::EntityDef* requestingDef)
{
    for (const EntityDefId& id : ids)
        id.ResolveOrFailForDef(requestingDef);
}

bool EntityDefId::operator==(const EntityDefId& rhs) const
{
    // Ids that resolve to nothing all count as -1: two different unknown names are equal to each
    // other and to an empty id.
    return ResolvedIndex(false) == rhs.ResolvedIndex(false);
}

bool EntityDefId::operator<(const EntityDefId& rhs) const
{
    // The order follows the definition indexes, not the spelling of the names; an empty id counts
    // as -1 and comes before those that resolve.
    return ResolvedIndex(true) < rhs.ResolvedIndex(true);
}
