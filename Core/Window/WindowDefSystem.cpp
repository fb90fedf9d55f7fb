/*
 * Groups definitions into sets by name, fills them from the sets' files and refreshes the window
 * tree afterwards. Registration builds the sets, LoadAllDefs resolves and keeps each file's
 * address, and LoadSet reads from that address, both then and when the file watcher reports a
 * change. The set pointer doubles as the watcher's item, so a set must stay allocated until
 * Teardown has unregistered it. Teardown in turn expects that the definitions are gone.
 */
#include "Core/Window/WindowDefSystem.h"

#include "Core/Data/DataSystem.h"
#include "Core/Data/FileWatcher.h"
#include "Core/File/FileSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowDefSet.h"

#include <cstring>

WindowDefSystem* g_windowDefSystem = nullptr;

namespace
{
constexpr const char* kLoadContext = "WindowDefSystem::LoadAllDefs";
// Any version: the files carry none of their own.
constexpr int32_t kAnyVersion = -1;
} // namespace

WindowDefSystem::~WindowDefSystem()
{
    ASSERT(!isSetup);
    // The sets are held by raw owning pointers, so any still here are deleted through Teardown.
    if (!ASSERT(sets.Count() == 0))
        Teardown();
}

void WindowDefSystem::RegisterDef(WindowDef* def, const char* setName)
{
    ASSERT(!isSetup);
    if (!ASSERT(def != NULL) || !ASSERT(setName != NULL))
        return;
    WindowDefSet* found = nullptr;
    // The name must match in case here, unlike in FindSetByName: "Hud" and "hud" become two sets.
    for (WindowDefSet* set : sets)
    {
        if (std::strcmp(set->name, setName) == 0)
        {
            found = set;
            break;
        }
    }
    if (found == nullptr)
    {
        found = new WindowDefSet(setName);
        sets.PushBack(found);
    }
    found->windowDefs.PushBack(def);
}

void WindowDefSystem::UnregisterDef(WindowDef* def)
{
    for (WindowDefSet* set : sets)
    {
        if (set->windowDefs.TryRemove(def))
            return;
    }
}

void WindowDefSystem::LoadAllDefs()
{
    ASSERT(!isSetup);
    for (WindowDefSet* set : sets)
    {
        // Without a data system no file is read, but the tree is still laid out and set-up still
        // counts as done.
        if (!ASSERT(g_dataSystem != NULL))
            break;
        const DataAddress address = g_dataSystem->GetAddress(kFolder, kExtension, set->name, kLoadContext, true);
        if (address.IsValid())
        {
            // Kept because a later reload opens this address without looking the file up again.
            set->address = address;
            LoadSet(*set);
            if (g_fileWatcher != nullptr)
                g_fileWatcher->Register(
                    this, set,
                    address.provider == DataProvider::FileSystem ? static_cast<const char*>(address.path) : "");
        }
    }
    RelayoutTree();
    isSetup = true;
}

void WindowDefSystem::LoadSet(WindowDefSet& set)
{
    if (!set.address.IsValid() || g_dataSystem == nullptr)
        return;
    for (int32_t i = 0; i < set.windowDefs.Count(); ++i)
    {
        // Each definition gets a stream and archive of its own. A failed open skips only that
        // definition, which then gets no OnLoaded call either.
        Stream* stream = g_dataSystem->OpenStreamToReadInternal(set.address);
        Archive* archive =
            stream != nullptr ? g_dataSystem->OpenArchiveToRead(stream, false, kAnyVersion, true) : nullptr;
        if (archive == nullptr)
            continue;
        set.windowDefs[i]->Read(*archive);
        set.windowDefs[i]->OnLoaded();
        // Each definition reads only its own keys of the shared file: the rest is no fault.
        g_dataSystem->CloseArchive(archive, set.windowDefs.Count() == 1, true);
    }
}

void WindowDefSystem::RelayoutTree()
{
    if (g_rootWindow == nullptr)
        return;
    // The layout is refreshed first, so windows are told about their definitions after the new
    // layout pass.
    g_rootWindow->RefreshLayoutRecursive();
    g_rootWindow->NotifyDefsLoadedRecursive();
}

void WindowDefSystem::Teardown()
{
    for (int32_t i = 0; i < sets.Count(); ++i)
    {
        ASSERT_AS(sets[i]->WindowDefCount() == 0, "sets.At(i).WindowDefCount() == 0");
        // Must come before the deletion below, or the watcher would hold a pointer to a freed set.
        if (g_fileWatcher != nullptr)
            g_fileWatcher->Unregister(this, sets[i]);
    }
    for (WindowDefSet* set : sets)
        delete set;
    sets.Clear();
    isSetup = false;
}

WindowDefSet* WindowDefSystem::FindSetByName(const char* fileName) const
{
    if (!ASSERT(fileName != NULL) || !ASSERT(g_fileSystem != NULL))
        return nullptr;
    FilePath reduced;
    g_fileSystem->GetFileNameNoPathNoExtension(reduced, fileName);
    // Where set names differ only in case, the one created first is returned.
    for (WindowDefSet* set : sets)
    {
        if (StringCompareNoCase(set->name, reduced) == 0)
            return set;
    }
    return nullptr;
}

void WindowDefSystem::OnSetFileChanged(WindowDefSet& set)
{
    LoadSet(set);
    RelayoutTree();
}

void WindowDefSystem::OnFileChanged(void* item, const char*)
{
    for (WindowDefSet* set : sets)
    {
        // The untyped item is only compared with the known sets, never cast, so an unknown pointer
        // ends in the assertion without being dereferenced.
        if (set == item)
        {
            OnSetFileChanged(*set);
            return;
        }
    }
    ASSERT(false);
}
