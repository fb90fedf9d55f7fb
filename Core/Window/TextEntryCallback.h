// What the owner of a text entry is told and asked: every edit, a commit, Enter, each inserted
// character, and whether a character may be typed at all. An entry keeps one callback per slot
// and calls only that slot's operation, so one object may serve several slots; kept alive by its
// owner, never by the entry.
#pragma once

class TextEntry;

class TextEntryCallback
{
public:
    virtual void OnTextChanged(TextEntry& /*entry*/) {}
    virtual void OnCommitted(TextEntry& /*entry*/) {}
    // May only refuse: the entry's own rules are asked first.
    virtual bool IsCharacterAllowed(char16_t /*character*/) { return true; }
    // The key's trapped answer.
    virtual bool OnEnter(TextEntry& /*entry*/) { return false; }
    virtual void OnCharacterAdded(TextEntry& /*entry*/, char16_t /*character*/) {}

protected:
    ~TextEntryCallback() = default;
};
