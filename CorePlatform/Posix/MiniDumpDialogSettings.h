// The crash dialog's own settings file: the e-mail address typed last, offered again at the
// next crash. A text archive of version 0, "MiniDumpDialogSettings.txt" in the user folder's
// "MiniDumpSettings" folder.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class MiniDumpDialogSettings : public Archivable
{
public:
    static constexpr int32_t kVersionNumber = 0;
    static constexpr const char* kFolder = "MiniDumpSettings";
    static constexpr const char* kFileName = "MiniDumpDialogSettings";
    static constexpr const char* kExtension = ".txt";

    FixedString<256> email;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

private:
    template <typename Io>
    void Visit(Io& io);
};
