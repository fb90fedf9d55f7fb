#include "CorePlatform/Posix/ErrorDialog.h"

#include "Core/Utility/Output.h"

ErrorDialog::~ErrorDialog()
{
    ASSERT(caption == NULL);
    ASSERT(text == NULL);
}

ErrorBoxAnswer ErrorDialog::Show(const char*, const char*)
{
    return ErrorBoxAnswer::Continue;
}
