// The counted lists of mesh and animation files for records described once for both directions:
// a count under countLabel, then that many items under itemLabel (ReadDynamicVector, whose count is
// bounded by the data left, and WriteDynamicVector).
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/DynamicVector.h"

template <typename T>
void VisitMeshList(FieldReader fields, const char* countLabel, const char* itemLabel, DynamicVector<T>& list)
{
    ReadDynamicVector(fields.archive, countLabel, itemLabel, list);
}

template <typename T>
void VisitMeshList(FieldWriter fields, const char* countLabel, const char* itemLabel, DynamicVector<T>& list)
{
    WriteDynamicVector(fields.archive, countLabel, itemLabel, list);
}
