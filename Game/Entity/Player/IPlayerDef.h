// The player kind's definition part, archived under "iPlayerDef". It holds no keys and adds
// nothing to the checksum: it exists so that every kind has a definition record.
#pragma once

#include "Core/Archive/Archive.h"

class IPlayerDef : public Archivable
{
public:
    virtual ~IPlayerDef() = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
};
