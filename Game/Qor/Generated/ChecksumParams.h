// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// The world checksum validation of a game to provision.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class ChecksumParams : public RecordOf<ChecksumParams>
{
public:
    int32_t validateTickInterval = 0;
    bool shouldValidateOnFirstTick = false;
    bool shouldValidateWhenClientRejoins = false;
    bool shouldValidateBeQuick = false;
    bool shouldValidateDoSave = false;
    bool canForceValidate = false;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("validateTickInterval", validateTickInterval);
        io.Bool("shouldValidateOnFirstTick", shouldValidateOnFirstTick);
        io.Bool("shouldValidateWhenClientRejoins", shouldValidateWhenClientRejoins);
        io.Bool("shouldValidateBeQuick", shouldValidateBeQuick);
        io.Bool("shouldValidateDoSave", shouldValidateDoSave);
        io.Bool("canForceValidate", canForceValidate);
    }
};
} // namespace Qor
