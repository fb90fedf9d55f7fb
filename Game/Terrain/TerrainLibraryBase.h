// What every terrain library is, whatever its item type: a collection of named terrain definitions
// of one type, loaded once at start-up from "<Type>.terrainLibrary" in the data folder "Terrain",
// watched by the map objects that refer to its items, and edited by the terrain tools. The item
// type's own operations are TerrainLibrary<T>'s.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class ReflectionAdaptor;
class TerrainLibraryCallback;

class TerrainLibraryBase : public Archivable
{
public:
    static constexpr const char* kFolder = "Terrain";
    static constexpr const char* kExtension = ".terrainLibrary";
    // The form the editing tools save in.
    static constexpr int32_t kVersionNumber = 0;

    TerrainLibraryBase() = default;
    // Every callback gone by now (reported otherwise).
    virtual ~TerrainLibraryBase();
    TerrainLibraryBase(const TerrainLibraryBase&) = delete;
    TerrainLibraryBase& operator=(const TerrainLibraryBase&) = delete;

    // Appends the callback, which must not be registered yet (reported, and not added twice).
    void AddCallback(TerrainLibraryCallback* callback);
    // Removes the callback, keeping the order of the others; one not registered is ignored.
    void RemoveCallback(TerrainLibraryCallback* callback);
    int32_t GetCallbackCount() const { return callbacks.Count(); }

    virtual int32_t GetItemCount() const = 0;
    // The index is checked ("IsIndexValid(i)").
    virtual const char* GetItemName(int32_t index) const = 0;
    virtual ReflectionAdaptor* GetItemReflection(int32_t index) = 0;
    // The item's own definition, as the library file holds it; the index is checked ("IsIndexValid(i)").
    virtual void WriteItem(int32_t index, Archive& archive) = 0;

    // Tells every callback, in registration order, then saves.
    void NotifyChanged();
    // A default item with the next uid, named "newitem", at the end; every callback told, the library
    // saved. The new index.
    virtual int32_t NewItem() = 0;
    // The item at index removed, the rest keeping their order; every callback told, the library saved.
    virtual void RemoveItem(int32_t index) = 0;
    // A copy of the item at index with the next uid, its name followed by " (copy)", at the end; every
    // callback told, the library saved. The new index.
    virtual int32_t CopyItem(int32_t index) = 0;
    // Writes the library as a text archive over its file in the data system's data folder; the file is
    // replaced only by a complete one. False when it could not be written (reported).
    bool Save();

    // Logs "Setup:TerrainLibrary-<type name>" and loads the library: its items sorted by name, every
    // callback told. A missing file is reported and leaves the library empty.
    void Setup();
    // No items any more; every callback gone by now (reported otherwise).
    void Teardown();

    virtual const char* GetTypeName() const = 0;
    virtual const char* GetCountLabel() const = 0;
    virtual const char* GetItemLabel() const = 0;

    int32_t GetNextItemUid() const { return nextItemUid; }

protected:
    // Told every callback in order.
    void TellCallbacks();
    virtual void SortItemsByName() = 0;
    virtual void ClearItems() = 0;

    int32_t nextItemUid = 0;

private:
    DynamicVector<TerrainLibraryCallback*> callbacks;
};
