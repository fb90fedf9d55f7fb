/*
 * Looks up a data file in one version's folder by joining the name to the root and asking the file
 * system whether the result exists.
 */
#include "Core/Data/Package.h"

#include "Core/File/FileSystem.h"
#include "Core/Utility/Output.h"

Package::Package(const char* root_, const ExeVersion& version_)
    : root(root_)
    , version(version_)
{
}

bool Package::FindFile(const char* name, FixedString<261>& path) const
{
    // Cleared first, so path is empty whenever the result is false.
    path.Clear();
    if (!ASSERT(g_fileSystem != NULL) || name == nullptr || name[0] == '\0')
        return false;
    FilePath candidate;
    g_fileSystem->CombinePath(candidate, root, name);
    if (!g_fileSystem->FileExists(candidate))
        return false;
    path = candidate;
    return true;
}
