// A record of one labelled field (ArchivableField) under the label "field", for tests of the field's
// archive forms.
#pragma once

#include "Core/Archive/Archive.h"

template <typename Field>
struct OneFieldRecord : public Archivable
{
    Field field;

    void Read(Archive& archive) override { archive.ReadField("field", field); }
    void Write(Archive& archive) override { archive.WriteField("field", field); }
    bool operator==(const OneFieldRecord& other) const { return field == other.field; }
};
