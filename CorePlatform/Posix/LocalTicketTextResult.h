// Why the stand-in's configured ticket text can or cannot be used.
#pragma once

#include "Core/Type/EnumNames.h"

#define LOCAL_TICKET_TEXT_RESULT_VALUES(VALUE) \
    VALUE(Ok)                                  \
    VALUE(NoneConfigured)                      \
    VALUE(NotHexadecimal)                      \
    VALUE(TooLong)
DEFINE_LISTED_ENUM(LocalTicketTextResult, kLocalTicketTextResultCount, LOCAL_TICKET_TEXT_RESULT_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
