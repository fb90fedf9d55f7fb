/*
 * Reads and writes nothing: an archived record of this part stays empty.
 */
#include "Game/Entity/Player/IPlayerDef.h"

void IPlayerDef::Read(Archive&)
{
}

void IPlayerDef::Write(Archive&)
{
}
