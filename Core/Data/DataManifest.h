// The list of item names of one family of data files (brushes, sounds, entity
// definitions, world packages ...): a data file named after the family whose
// only content is a dynamic vector of names under "manifestItemCount" and
// "manifestItem". A system's set-up loads its manifest and then each item
// from the same folder.
#pragma once

#include "Core/Data/DataAddress.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

class Archive;

class DataManifest
{
public:
    static constexpr int32_t kItemCapacity = 256;
    using Item = FixedString<kItemCapacity>;

    // Finds the manifest in directory as baseName + extension and reads its items. A missing or
    // unreadable manifest leaves the list empty (the data system has reported why).
    void Load(const char* directory, const char* extension, const char* baseName, const char* referencedFrom);
    // The item list as a dynamic vector field; stops at the first item an archive could not read.
    void ReadItems(Archive& archive);

    const DataAddress& GetAddress() const { return address; }
    const DynamicVector<Item>& GetItems() const { return items; }

private:
    DataAddress address;
    DynamicVector<Item> items;
};
