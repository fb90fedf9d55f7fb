// What the crash dialog shows and the user edits: the e-mail address, the minidump's and the
// copied log's paths (read-only), the notes, the status line, the progress bar (0 to 100)
// and the text of the Send button, which reads "Cancel" while a bundle is under way.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"

#include <cstdint>

struct MiniDumpDialogFields
{
    FixedString<256> email;
    FixedString<261> dumpPath;
    FixedString<261> logPath;
    // Kept whole, however long.
    DynamicString notes;
    FixedString<256> status;
    int32_t progress = 0;
    FixedString<32> sendButtonText;
    // The four text fields take input only while nothing is under way.
    bool areInputsEnabled = true;
};
