/*
 * Reads and writes nothing, so both methods leave the archive untouched.
 */
#include "Game/Entity/PlainEntityDef.h"

void PlainEntityDef::Read(Archive&)
{
}

void PlainEntityDef::Write(Archive&)
{
}
