// The data of one version of the game, as the package provider searches it: the data root of that
// version's folder (the folder holding its platform folder). The provider asks the packages in
// turn, the running version's first, then the earlier versions' from the newest down, so a file
// the running version does not ship is taken from the last version that did.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Utility/ExeVersion.h"

#include <cstdint>

class Package
{
public:
    Package(const char* root, const ExeVersion& version);

    // Whether the package holds the data file name (folders separated by either separator, inside
    // the data root); path is then the file's full path.
    bool FindFile(const char* name, FixedString<261>& path) const;
    void Teardown() {}

    const char* GetRoot() const { return root; }
    const ExeVersion& GetVersion() const { return version; }

private:
    FixedString<261> root;
    ExeVersion version;
};
