// ENet's start and end for one process: the program entry holds one for the whole run, and a test
// of the match network holds one for its scope. Nothing of ENet is called outside such a scope.
#pragma once

class ENetLibraryScope
{
public:
    // A library that does not start is reported; the match network then cannot connect.
    ENetLibraryScope();
    ~ENetLibraryScope();
    ENetLibraryScope(const ENetLibraryScope&) = delete;
    ENetLibraryScope& operator=(const ENetLibraryScope&) = delete;

    bool IsInitialized() const { return isInitialized; }

private:
    bool isInitialized = false;
};
