#include "Core/Data/Package.h"

#include "Core/Utility/Output.h"

bool Package::FindFile(const char*, int32_t& fileIndex)
{
    fileIndex = -1;
    ASSERT(false);
    return false;
}

void Package::Teardown()
{
    ASSERT(false);
}
