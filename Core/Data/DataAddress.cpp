/*
 * Fills in and prints the location of a data item. The provider field decides whether the path
 * means anything, so a path that does not fit resets both together.
 */
#include "Core/Data/DataAddress.h"

#include "Core/String/StringLib.h"

void DataAddress::SetFileSystemPath(const char* newPath)
{
    provider = DataProvider::FileSystem;
    // The caller may pass this address's own buffer; the text is already in place, and copying it
    // onto itself is avoided.
    if (newPath == path.GetBuffer())
        return;
    if (StringCopy(path.GetBuffer(), path.Capacity(), newPath) != kStringResultOk)
    {
        provider = DataProvider::Invalid;
        path.Clear();
    }
}

const char* DataAddress::GetPath() const
{
    if (provider == DataProvider::FileSystem || provider == DataProvider::Packages)
        return path;
    return "???";
}
