// The chat settings of the front end's definition ("chatData"): the shared look of the chat
// windows' received-lines boxes, one nested object ("qorChatReceiveListBoxSharedDef") that the chat
// windows read their keys from. Until they exist the object is kept without keys.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"

class FrontEndChatData : public Archivable
{
public:
    class ReceiveListBoxSharedDef : public Archivable
    {
    public:
        void Read(Archive&) override {}
        void Write(Archive&) override {}
    };

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("qorChatReceiveListBoxSharedDef", qorChatReceiveListBoxSharedDef);
    }

    ReceiveListBoxSharedDef qorChatReceiveListBoxSharedDef;
};
