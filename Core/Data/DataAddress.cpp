#include "Core/Data/DataAddress.h"

const char* DataAddress::GetPath() const
{
    if (provider == DataProvider::FileSystem || provider == DataProvider::Packages)
        return path;
    return "???";
}
