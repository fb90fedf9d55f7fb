/*
 * Turns the archived cursor records into icon handles that are looked up by type. Setup first
 * fills the records from the archive, then asks g_cursor for an icon for each usable record; a
 * record that fails a check leaves its handle null and the loop goes on. Records and handles share
 * the type's number as index. Teardown has to run before destruction, and before another Setup
 * that is to load icons anew.
 */
#include "Game/UserInterface/CursorIcons.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Cursor.h"
#include "Core/Utility/Output.h"

#include <cstring>

CursorIcons* g_cursorIcons = nullptr;

namespace
{
constexpr const char* kRequester = "CursorIcons::Setup";
}

CursorIcons::CursorIcons()
{
    // Setup, Teardown and the destructor all take a non-null entry for a loaded icon, so the
    // entries must start null.
    for (int32_t i = 0; i < kCursorIconTypeCount; ++i)
        cursorIcons[i] = nullptr;
}

CursorIcons::~CursorIcons()
{
    // Only checks and releases nothing: the icons go back to the cursor in Teardown.
    for (int32_t i = 0; i < kCursorIconTypeCount; ++i)
        ASSERT_AS(cursorIcons[i] == nullptr, "cursorIcons.At(iconType) == NULL");
}

bool CursorIcons::IsPlainFileName(const char* fileName)
{
    // The null test comes first because the later tests read the string. "arrow.cur" holds no
    // separator, "sub/arrow.cur" does and is refused; "." holds none either, so it needs its own
    // comparison.
    return fileName != nullptr && fileName[0] != '\0' && IsDataNameInsideFolder(fileName) &&
           std::strpbrk(fileName, "/\\") == nullptr && std::strcmp(fileName, ".") != 0;
}

void CursorIcons::Setup()
{
    ProfilerScope scope("CursorIcons::Setup");
    ReadArchive();
    for (int32_t i = 0; i < kCursorIconTypeCount; ++i)
    {
        const CursorIconType iconType = static_cast<CursorIconType>(i);
        // An occupied entry is skipped, as loading over it would lose the handle Teardown needs to
        // release the earlier icon.
        if (!ASSERT_AS(cursorIcons[i] == nullptr, "cursorIcons.At(iconType) == NULL"))
            continue;
        const CursorIconDef& def = iconDefs[i];
        // The record stays empty where the archive lacked it, which the archive has reported.
        if (def.fileName.IsEmpty())
            continue;
        // The cursor would take a name with a folder part from another folder, or from outside the data.
        if (!IsPlainFileName(def.fileName))
        {
            REPORT_ERROR("Cursor icon %s refused: its file name is not a plain name in the folder %s: %s",
                         ToString(iconType), kFolder, def.fileName.GetBuffer());
            continue;
        }
        // Without a cursor the records are still read, but the handles stay null.
        if (g_cursor != nullptr)
            cursorIcons[i] = g_cursor->LoadIcon(def.fileName, def.hotSpot, kFolder, kRequester);
    }
    OUTPUT_PRINT("CursorIcons::Setup loaded %d of %d icons", GetLoadedIconCount(), kCursorIconTypeCount);
}

void CursorIcons::ReadArchive()
{
    if (!ASSERT(g_dataSystem != NULL))
        return;
    const DataAddress address = g_dataSystem->GetAddress(kFolder, kExtension, kArchiveName, kRequester, true);
    if (!address.IsValid())
        return;
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(address);
    if (!ASSERT(stream != NULL))
        return;
    Archive* iconsArchive = g_dataSystem->OpenArchiveToRead(stream, false, kVersion, true);
    // A file of no archive form is reported by the data system, and closed.
    if (iconsArchive == nullptr)
        return;
    for (int32_t i = 0; i < kCursorIconTypeCount; ++i)
    {
        // Reset first, so that nothing from an earlier read survives in a record the archive
        // lacks.
        iconDefs[i] = CursorIconDef();
        iconsArchive->ReadObject(ToString(static_cast<CursorIconType>(i)), iconDefs[i]);
    }
    g_dataSystem->CloseArchive(iconsArchive);
}

void CursorIcons::Teardown()
{
    for (int32_t i = 0; i < kCursorIconTypeCount; ++i)
    {
        // The null test stands before the assertion, so a missing cursor is reported only when
        // there is an icon to release.
        if (cursorIcons[i] != nullptr && ASSERT(g_cursor != NULL))
            g_cursor->DestroyIcon(cursorIcons[i]);
        cursorIcons[i] = nullptr;
    }
}

CursorIcon* CursorIcons::GetIconHandle(CursorIconType type) const
{
    const int32_t i = static_cast<int32_t>(type);
    if (!ASSERT_AS(cursorIcons.IsIndexValid(i), "IsIndexValid(i)"))
        return nullptr;
    return cursorIcons[i];
}

CursorIconDef& CursorIcons::GetIconDef(CursorIconType type)
{
    const int32_t i = static_cast<int32_t>(type);
    // A reference cannot be null, so an index out of range yields the first record, Default's;
    // writing through it would change that one.
    if (!ASSERT_AS(iconDefs.IsIndexValid(i), "IsIndexValid(i)"))
        return iconDefs[0];
    return iconDefs[i];
}

int32_t CursorIcons::GetLoadedIconCount() const
{
    int32_t count = 0;
    for (int32_t i = 0; i < kCursorIconTypeCount; ++i)
        count += cursorIcons[i] != nullptr ? 1 : 0;
    return count;
}
