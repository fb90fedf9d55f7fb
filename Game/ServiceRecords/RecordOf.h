// The base of the online service's records: a record's fields are described once, in
// Derived::Visit(io), for reading and writing both. Records are held by value inside messages,
// other records and the client's resources, and copy every field and list element.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/ServiceRecords/QorMessageFieldReader.h"
#include "Game/ServiceRecords/QorMessageFieldWriter.h"

namespace Qor
{
template <typename Derived>
class RecordOf : public Archivable
{
public:
    RecordOf() = default;
    RecordOf(const RecordOf&) = default;
    RecordOf& operator=(const RecordOf&) = default;
    virtual ~RecordOf() = default;

    void Read(Archive& archive) override
    {
        QorMessageFieldReader io(archive);
        static_cast<Derived*>(this)->Visit(io);
    }
    void Write(Archive& archive) override
    {
        QorMessageFieldWriter io(archive);
        static_cast<Derived*>(this)->Visit(io);
    }
};
} // namespace Qor
