// Which guided tips the player has seen, from one run of the program to the next: each tip is shown
// at most once. Kept in "ui_tips.json" (version 2, the names of the shown tips in enumeration order)
// in the user folder's "UiTips" folder and in the user's cloud. The local copy wins; the cloud copy
// is read only when there is no local one, and the registry is then saved at shutdown so that a
// local copy exists. The file is outside input: a broken text, another version, an unknown name
// or an element that is no text leaves the flags it cannot read unset, after its log line.
//
// The local file is replaced whole: the text goes into a temporary file beside it, which is renamed
// over it, so a crash or a full disk in the middle of a save never loses the tips already seen.
#pragma once

#include "Core/File/FileSystem.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/FixedArray.h"
#include "Game/Window/UiTips/UiTipEnums.h"

#include <cstdint>

class UiTipRegistry
{
public:
    static constexpr const char* kFileName = "ui_tips.json";
    static constexpr const char* kFolderName = "UiTips";
    static constexpr int32_t kVersion = 2;

    UiTipRegistry();
    UiTipRegistry(const UiTipRegistry&) = delete;
    UiTipRegistry& operator=(const UiTipRegistry&) = delete;

    // Once at start-up, after the other user files: the local file, else the cloud file.
    void Load();
    // Once at shutdown, only when a flag changed since the load (or the local file was missing):
    // the local file, then the cloud file when the cloud takes it.
    void Save();

    // Sets the tip's flag; the next save writes it.
    void MarkShown(UiTipType tip);
    bool IsShown(UiTipType tip) const;
    bool IsDirty() const { return _isDirty; }

    // Sets the flag of every tip the text names (flags already set stay set); a text of another
    // version sets none. The text of the shown flags, as the file holds it.
    void Parse(const char* text);
    DynamicString ToJson() const;

    // The local file's path (its folder is created when missing); empty without a file system.
    static FilePath LocalPath();

private:
    bool ReadLocalFile(DynamicString& out) const;
    void WriteLocalFile(const DynamicString& text) const;

    FixedArray<bool, kUiTipTypeCount> _isShown;
    bool _isDirty = false;
};
