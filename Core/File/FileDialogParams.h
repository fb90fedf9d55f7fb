// What the open, save and folder dialogs show: the file-type filters, the folder
// to start in and the extension a saved name gets when it has none.
#pragma once

#include "Core/File/FileSystem.h"
#include "Core/Type/DynamicVector.h"

struct FileDialogFilter
{
    FilePath description;
    FilePath pattern; // "*.txt"; several patterns are separated by ";"
};

struct FileDialogParams
{
    DynamicVector<FileDialogFilter> filters;
    FilePath initialFolder;
    FilePath defaultExtension; // with its dot
};
