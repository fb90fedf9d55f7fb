#include "Game/Core/GameMetaDataLogHook.h"

#include "Core/File/File.h"

void GameMetaDataLogHook::Print(const char*, int, const char* text)
{
    // The line is written as it stands: a percent sign in it is no format.
    file.WriteText(text);
}

void GameMetaDataLogHook::OnError(const char* fileName, int line, const char* message, const char*)
{
    file.Print("%s(%d): Error - %s\n", fileName, line, message);
}

void GameMetaDataLogHook::OnAssert(const char* fileName, int line, const char* expression, const char*)
{
    file.Print("%s(%d): assert(%s)\n", fileName, line, expression);
}

bool GameMetaDataLogHook::IsIgnored(const char*, int)
{
    return false;
}

void GameMetaDataLogHook::Flush()
{
}
