// The base of every section of the world constants: one reflected record loaded from its own
// ".worldConst" file, which the world constants load, validate, reload and tear down through
// these operations.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Data/DataAddress.h"

class WorldConstData : public Archivable
{
public:
    virtual ~WorldConstData();

    // The operations, in this order.
    void Read(Archive& archive) override = 0;
    void Write(Archive& archive) override = 0;
    // Resolves the section's definition ids, reporting each that names no definition with
    // requestedBy (the section file's path).
    virtual void ValidateEntityDefIds(const char* requestedBy);
    // At the end of every load attempt, read or not.
    virtual void OnLoadFinished();
    // Before every load attempt and at teardown: drops what the previous load built.
    virtual void Reset();
    // After a successful read, before the archive is closed.
    virtual void OnRead();

    // Where the section's file was found; invalid when it was not.
    DataAddress address;
};
