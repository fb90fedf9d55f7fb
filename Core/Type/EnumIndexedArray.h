// A fixed array with one element per value of an enumeration, archived as one record: element v
// under the name of value v, in value order, without a count. An owner reads and writes it as an
// object under its label.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedArray.h"

template <typename E, typename T, int N>
class EnumIndexedArray : public FixedArray<T, N>, public Archivable
{
public:
    void Read(Archive& archive) override { ReadEnumIndexedArray<E>(archive, *this); }
    void Write(Archive& archive) override { WriteEnumIndexedArray<E>(archive, *this); }
};
