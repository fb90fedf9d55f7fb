// While a definition whose per-level tables take their length from its level count is read or
// written: the archive's table size holds that count, and, for a read, a global names the
// definition being read. Both are given back however the read or write ends, so that one broken
// definition cannot break the next.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

#include <cstdint>

// The table size alone, for writing and for the part of a read after the level count.
class DefinitionTableScope
{
public:
    explicit DefinitionTableScope(Archive& archive)
        : archive(archive)
        , previousTableSize(archive.TableSize())
    {
    }
    ~DefinitionTableScope()
    {
        archive.EndTable();
        if (previousTableSize != -1)
            archive.BeginTable(previousTableSize);
    }
    DefinitionTableScope(const DefinitionTableScope&) = delete;
    DefinitionTableScope& operator=(const DefinitionTableScope&) = delete;

    // The archive's table size must be unset when a definition sets its own.
    void BeginTable(int32_t rowCount)
    {
        ASSERT_AS(archive.TableSize() == -1, "tableSize == -1");
        archive.EndTable();
        archive.BeginTable(rowCount);
    }

private:
    Archive& archive;
    int32_t previousTableSize;
};

// The table size and the global that names the definition being read (it must be empty before).
template <typename Def>
class DefinitionReadScope : public DefinitionTableScope
{
public:
    // emptyText: the assertion reported when the global names a definition already.
    DefinitionReadScope(Def*& beingRead, Def* def, Archive& archive, const char* emptyText)
        : DefinitionTableScope(archive)
        , beingRead(beingRead)
        , previousDef(beingRead)
    {
        ASSERT_AS(beingRead == nullptr, emptyText);
        beingRead = def;
    }
    ~DefinitionReadScope() { beingRead = previousDef; }
    DefinitionReadScope(const DefinitionReadScope&) = delete;
    DefinitionReadScope& operator=(const DefinitionReadScope&) = delete;

private:
    Def*& beingRead;
    Def* previousDef;
};

// Defines Class::Read and Class::Write of a definition with per-level tables through its
// template <typename Io> void Visit(Io& io, DefinitionTableScope& scope): a read names the
// definition in the global beingRead (which must be empty before) while it lasts.
#define DEFINE_DEFINITION_READ_WRITE_THROUGH_VISIT(Class, beingRead)                       \
    void Class::Read(Archive& archive)                                                     \
    {                                                                                      \
        DefinitionReadScope<Class> scope(beingRead, this, archive, #beingRead " == NULL"); \
        FieldReader reader{archive};                                                       \
        Visit(reader, scope);                                                              \
    }                                                                                      \
    void Class::Write(Archive& archive)                                                    \
    {                                                                                      \
        DefinitionTableScope scope(archive);                                               \
        FieldWriter writer{archive};                                                       \
        Visit(writer, scope);                                                              \
    }
