#!/usr/bin/env python3
"""Writes the online service's records and messages under Game/Qor/Generated (the records the world's
data holds under Game/ServiceRecords), the id list and the message factory, and the test list of
every message type, from Tools/qor-protocol.txt."""

import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "Game", "Qor", "Generated")
# The records the world's data holds, with the records they nest, live outside the online service's
# folder beside the enumerations and the record base they use, so the simulation reads them without
# the service.
SHARED_FOLDER = "Game/ServiceRecords"
SHARED_RECORDS = {
    "BountyPointChange", "GameRewardInfo", "HeroKit", "ItemGuide", "ItemInfo", "LastHitChallengeReport", "UnitInfo",
}
TABLE = os.path.join(ROOT, "Tools", "qor-protocol.txt")
ID_COUNT = 122
NOTE = "// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.\n"

ENUMS = {
    "StatusCode", "LogoutReason", "MatchSearchStopReason", "MatchSearchDisabledReason", "MatchSearchQueueType",
    "MatchType", "GameType", "Region", "ChatContext", "WarningReason", "GoodType", "UseGoodAction",
    "BountyPointType", "LobbyMode", "GameProvisionFailedReason", "SteamMicroTransactionBehavoir", "TutorialType",
}
SCALARS = {
    "int": ("int32_t", "0", "Int"),
    "int64": ("int64_t", "0", "Int64"),
    "bool": ("bool", "false", "Bool"),
    "float": ("float", "0.0f", "Float"),
    "string": ("DynamicString", None, "String"),
    "DateTime": ("DateTime", None, "Time"),
}


def parse():
    records, messages, current = [], [], None
    for number, raw in enumerate(open(TABLE, encoding="utf-8"), 1):
        line = raw.rstrip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("record "):
            name, _, meaning = line[len("record "):].partition(" : ")
            current = {"name": name.strip(), "meaning": meaning.strip(), "fields": []}
            records.append(current)
        elif line.startswith("message "):
            _, id_text, name = line.split()
            current = {"name": name, "id": int(id_text), "fields": []}
            messages.append(current)
        elif line.startswith("  ") and current is not None:
            label, kind = line.split()
            current["fields"].append((label, kind))
        else:
            sys.exit("%s:%d: not a line of the table" % (TABLE, number))
    return records, messages


def element_type(kind):
    if kind in SCALARS:
        return SCALARS[kind][0]
    return kind


def member(label, kind):
    """The member declaration and the visit of one field."""
    if kind in SCALARS:
        cpp, initial, visit = SCALARS[kind]
        init = " = %s" % initial if initial else ""
        return "%s %s%s;" % (cpp, label, init), 'io.%s("%s", %s);' % (visit, label, label)
    if kind in ENUMS:
        return "%s %s = %s::Invalid;" % (kind, label, kind), 'io.Enum("%s", %s);' % (label, label)
    if kind.startswith("range:"):
        _, low, high = kind.split(":")
        return ("int32_t %s = %s;" % (label, low),
                'io.RangedInt("%s", %s, %s, %s);' % (label, label, low, high))
    if kind.startswith("list:"):
        return ("DynamicVector<%s> %s;" % (element_type(kind[5:]), label), 'io.List("%s", %s);' % (label, label))
    if kind.startswith("boundedlist:"):
        return ("DynamicVector<%s> %s;" % (kind[len("boundedlist:"):], label),
                'io.BoundedEnumList("%s", %s);' % (label, label))
    return "%s %s;" % (kind, label), 'io.Object("%s", %s);' % (label, label)


def nested_records(fields, record_names):
    names = set()
    for _, kind in fields:
        base = kind.split(":")[-1]
        if base in record_names:
            names.add(base)
    return sorted(names)


def uses_enums(fields):
    return any(kind.split(":")[-1] in ENUMS for _, kind in fields)


def body(fields):
    members, visits = [], []
    for label, kind in fields:
        declaration, visit = member(label, kind)
        members.append("    " + declaration)
        visits.append("        " + visit)
    return members, visits


WRITTEN = []


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    WRITTEN.append(path)


def format_written():
    """Lays the files out as Tools/format.sh does, so that a run on an unchanged table changes nothing."""
    formatter = shutil.which("clang-format-14") or shutil.which("clang-format")
    if formatter is None:
        sys.exit("clang-format is not installed (make deps)")
    subprocess.run([formatter, "-i"] + WRITTEN, check=True, cwd=ROOT)


def record_header(name):
    """The include path of a record's header."""
    if name in SHARED_RECORDS:
        return "%s/%s.h" % (SHARED_FOLDER, name)
    return "Game/Qor/Generated/%s.h" % name


def class_text(comment, includes, head, fields, record_names):
    members, visits = body(fields)
    lines = [NOTE + comment + "#pragma once", ""]
    includes = list(includes)
    if uses_enums(fields):
        includes.append(SHARED_FOLDER + "/QorEnums.h")
    includes += [record_header(name) for name in nested_records(fields, record_names)]
    lines += ['#include "%s"' % include for include in sorted(set(includes))]
    lines += ["", "#include <cstdint>", "", "namespace Qor", "{", head, "{", "public:"]
    lines += members
    if members:
        lines.append("")
    lines += ["    template <typename Io>"]
    if visits:
        lines += ["    void Visit(Io& io)", "    {"] + visits + ["    }"]
    else:
        lines += ["    void Visit(Io&)", "    {", "    }"]
    lines += ["};", "} // namespace Qor", ""]
    return "\n".join(lines)


def comment_lines(text):
    words, lines, line = text.split(), [], "//"
    for word in words:
        if len(line) + 1 + len(word) > 100:
            lines.append(line)
            line = "//"
        line += " " + word
    lines.append(line)
    return "\n".join(lines) + "\n"


def main():
    records, messages = parse()
    record_names = {record["name"] for record in records}
    for record in records:
        meaning = record["meaning"]
        comment = comment_lines(meaning[0].upper() + meaning[1:] + ".")
        head = "class %s : public RecordOf<%s>" % (record["name"], record["name"])
        write(os.path.join(ROOT, record_header(record["name"])),
              class_text(comment, [SHARED_FOLDER + "/RecordOf.h"], head, record["fields"], record_names))
    for message in messages:
        head = "class %s : public MessageOf<%s, MessageId::%s>" % (message["name"], message["name"], message["name"])
        write(os.path.join(OUT, message["name"] + ".h"),
              class_text("", ["Game/Qor/Generated/MessageOf.h"], head, message["fields"], record_names))

    by_id = {message["id"]: message["name"] for message in messages}
    enumerators = "\n".join("    %s = %d," % (by_id[i], i) for i in sorted(by_id))
    names = ", ".join('"%s"' % by_id[i] if i in by_id else "nullptr" for i in range(ID_COUNT))
    write(os.path.join(OUT, "MessageId.h"), NOTE + """// The id of every message of the online service, the number in front of its fields on the wire.
// Numbers the service retired have no message and no name.
#pragma once

#include "Core/Type/EnumNames.h"

#include <cstdint>

namespace Qor
{
enum class MessageId : int32_t
{
    Invalid = -1,
%s
};
constexpr int32_t kMessageIdCount = %d;
inline DEFINE_ENUM_NAMES(MessageId, kMessageIdCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, %s)

using ::ToString;
} // namespace Qor
""" % (enumerators, ID_COUNT, names))

    includes = "\n".join('#include "Game/Qor/Generated/%s.h"' % by_id[i] for i in sorted(by_id, key=lambda i: by_id[i]))
    factories = "\n".join("    &NewMessage<Qor::%s>," % by_id[i] if i in by_id else "    nullptr," for i in range(ID_COUNT))
    write(os.path.join(OUT, "CreateMessage.cpp"), NOTE + """#include "Game/Qor/Generated/CreateMessage.h"

#include "Core/Type/TryAllocate.h"
#include "Core/Utility/Output.h"
%s

#include <new>

namespace
{
using QorMessageFactory = Qor::Message* (*)();

template <typename T>
Qor::Message* NewMessage()
{
    if (IsAllocationToFail())
        return nullptr;
    return new (std::nothrow) T();
}

// By id; null where the number has no message.
constexpr QorMessageFactory kQorMessageFactories[Qor::kMessageIdCount] = {
%s
};
}

namespace Qor
{
Message* CreateMessage(MessageId id)
{
    const int32_t e = static_cast<int32_t>(id);
    if (!IsEnumValueNamed(GetEnumNames(id), e))
    {
        ASSERT(false);
        return nullptr;
    }
    Message* message = kQorMessageFactories[e]();
    if (message != nullptr)
        ASSERT(message->Id() == id);
    return message;
}
} // namespace Qor
""" % (includes, factories))

    types = "\n".join("    visitor(std::type_identity<Qor::%s>{});" % by_id[i] for i in sorted(by_id))
    write(os.path.join(ROOT, "Tests", "Support", "QorEveryMessageType.h"), NOTE + """// Hands visitor a std::type_identity of every message class, in id order.
#pragma once

%s

#include <type_traits>

template <typename Visitor>
void ForEveryQorMessageType(Visitor&& visitor)
{
%s
}
""" % (includes, types))


if __name__ == "__main__":
    main()
    format_written()
