// The named reference to an entity definition that defs, commands, world states and the user
// interface store. The name is resolved to the definition's index on first use (compared without
// regard to case) and the index kept; ids are equal when they resolve to the same definition.
// By name in data files and world states, by index in command bodies.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/UnorderedMap.h"
#include "Game/Entity/EntityDefIdArchiveMode.h"

#include <cstddef>
#include <cstdint>

class Entity;
class EntityDef;

class EntityDefId : public ArchivableField
{
public:
    // A name holds at most this many characters.
    static constexpr int32_t kMaxNameLength = 80;
    using Name = FixedString<kMaxNameLength + 1>;

    EntityDefId() = default;
    explicit EntityDefId(EntityDefIdArchiveMode archiveMode)
        : archiveMode(archiveMode)
    {
    }
    EntityDefId(const EntityDefId& source) = default;
    // Takes the name and the resolved index; the archive mode stays.
    EntityDefId& operator=(const EntityDefId& source);

    void Read(const char* label, Archive& archive) override;
    void Write(const char* label, Archive& archive) override;

    // On an empty id only: the name, cut to kMaxNameLength characters; resolved on first use.
    void SetName(const char* newName);
    // On an empty id only: the definition at defIndex and its name. An index that names no
    // definition is reported and leaves the id empty.
    void SetIndex(int32_t defIndex);
    // Back to the empty id, in its archive mode.
    void Clear();

    const char* GetName() const { return name; }
    bool IsEmpty() const { return name.IsEmpty() && cachedIndex == -1; }
    EntityDefIdArchiveMode GetArchiveMode() const { return archiveMode; }
    void SetArchiveMode(EntityDefIdArchiveMode mode) { archiveMode = mode; }
    // The index as resolved so far, -1 when not (yet) resolved.
    int32_t CachedIndex() const { return cachedIndex; }

    // Whether the id names a definition; never reports.
    bool IsValid() const;
    // The definition named, or null; a name that names none is reported each time.
    ::EntityDef* EntityDef() const;
    // Its index, or -1, reporting as EntityDef does.
    int32_t Index() const;
    Entity* GetProxyEntity() const;
    // The proxy when its kind accessor answers; one of another kind is reported
    // ("Entity does not support IUnit : %s") and answered with null.
    Entity* GetProxyUnit() const;
    Entity* GetProxySkin() const;
    Entity* GetProxyItem() const;
    Entity* GetProxyAbility() const;
    Entity* GetProxyQuest() const;

    // Resolves a named id and reports one that names no definition, with the requester.
    void ResolveOrFail(const char* requestedBy) const;
    void ResolveOrFailForDef(const ::EntityDef* requestingDef) const;
    static void ResolveAll(const DynamicVector<EntityDefId>& ids, const char* requestedBy);
    static void ResolveAllForDef(const DynamicVector<EntityDefId>& ids, const ::EntityDef* requestingDef);

    // By resolved index; never reports.
    bool operator==(const EntityDefId& rhs) const;
    bool operator!=(const EntityDefId& rhs) const { return !(*this == rhs); }
    // By resolved index; a name that names no definition is reported and counts as -1.
    bool operator<(const EntityDefId& rhs) const;

    // The index, resolving a named id first; with report, a name that names none is reported.
    int32_t ResolvedIndex(bool report) const;

private:
    template <typename Io>
    void Visit(Io& io, const char* label);
    // The id of an index read (-1: none); an index that names no definition leaves the id empty.
    void TakeIndexRead(const char* label, int32_t index);

    EntityDefIdArchiveMode archiveMode = EntityDefIdArchiveMode::ByName;
    Name name;
    mutable int32_t cachedIndex = -1;
};

// Ids are one key when they name one definition.
template <>
struct UnorderedMapKey<EntityDefId>
{
    static size_t Hash(const EntityDefId& key) { return static_cast<size_t>(key.ResolvedIndex(true) + 1); }
    static bool IsEqual(const EntityDefId& a, const EntityDefId& b)
    {
        return a.ResolvedIndex(true) == b.ResolvedIndex(true);
    }
};
