#include "Game/Command/Type/ValidateChecksumCommand.h"

void ValidateChecksumCommand::Read(Archive& archive)
{
    archive.ReadObject("checksum", checksum);
}

void ValidateChecksumCommand::Write(Archive& archive)
{
    archive.WriteObject("checksum", checksum);
}

void ValidateChecksumCommand::Execute(World&, int32_t)
{
}
