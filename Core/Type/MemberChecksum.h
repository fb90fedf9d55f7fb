// The checksum of a record that is a member of another, called as the member's declared class: a
// member object is of that class exactly, so the call needs no dispatch through the interface
// (a record reached through a reference or pointer may be of a derived class: not for those).
#pragma once

#include <cstdint>

template <typename Record>
uint32_t MemberChecksum(const Record& member)
{
    int32_t checksum = 0;
    member.Record::GetChecksum(checksum);
    return static_cast<uint32_t>(checksum);
}
