// The mouse cursor's images: one icon for each CursorIconType, described by the archive
// "Cursor/cursorIcons.cursorIcons" (one CursorIconDef under each type's name, in type order) and
// loaded into the cursor at start-up from the archive's folder. The cursor action picks one of
// them every frame. Without the archive every handle stays null, and the cursor then shows nothing
// of its own. One instance, g_cursorIcons, made with the game systems.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/UserInterface/CursorIconDef.h"
#include "Game/UserInterface/CursorIconType.h"

class CursorIcon;

class CursorIcons
{
public:
    static constexpr const char* kFolder = "Cursor";
    static constexpr const char* kArchiveName = "cursorIcons";
    static constexpr const char* kExtension = ".cursorIcons";
    static constexpr int32_t kVersion = 0;

    CursorIcons();
    ~CursorIcons();
    CursorIcons(const CursorIcons&) = delete;
    CursorIcons& operator=(const CursorIcons&) = delete;

    // Reads the archive and has the cursor load every icon; a second set-up without a teardown
    // asserts for every type and keeps the icons loaded first. A file name that is not a plain
    // name in the archive's folder (a folder part, "..", a drive or an absolute path) is refused
    // with a report and leaves that icon null.
    void Setup();
    // Has the cursor release every icon (null ones too) and forgets them.
    void Teardown();

    // Null when not loaded.
    CursorIcon* GetIconHandle(CursorIconType type) const;
    // The record read for the type (empty when the archive lacked it); what the meta-data dump writes.
    CursorIconDef& GetIconDef(CursorIconType type);
    int32_t GetLoadedIconCount() const;

    // Whether a file name from the archive names a file directly in the archive's folder.
    static bool IsPlainFileName(const char* fileName);

private:
    void ReadArchive();

    FixedArray<CursorIconDef, kCursorIconTypeCount> iconDefs;
    FixedArray<CursorIcon*, kCursorIconTypeCount> cursorIcons;
};

extern CursorIcons* g_cursorIcons;
