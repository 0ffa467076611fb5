#pragma once

#include <protocol/WireRecord.h>

/// Follows the text in the extra bytes of PHONE_MSG_INSTANCE_MESSAGE, whose lParam is the length of that text.
/// A text may fill its field to the last byte: read it with FieldText.
struct TextMessageHeader
{
    char szDisplayName[100];
    char szUserName[100];
    char szServer[100];
    char reserved[900];
};

static_assert(sizeof(TextMessageHeader) == 1200);
static_assert(offsetof(TextMessageHeader, szUserName) == 100 && offsetof(TextMessageHeader, szServer) == 200);
