// The program's completion port as the game reaches it: the maker of its message connections.
#pragma once

class MessageConnection;

class MessageConnectionPort
{
public:
    // A new idle connection the caller owns and deletes before the port is torn down.
    virtual MessageConnection* CreateMessageConnection() = 0;

protected:
    ~MessageConnectionPort() = default;
};
