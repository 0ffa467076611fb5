#pragma once

#include <keypanel/DssKey.h>

/// Asks the server, within the call, to start or stop recording it.
class CDssKeyRecord : public CDssKey
{
public:
    CDssKeyRecord() : CDssKey(DT_RECORD, "Record") {}
    bool OnKeyPress() override;
};

/// The same through an HTTP request to the key's URL.
class CDssKeyURLRecord : public CDssKey
{
public:
    CDssKeyURLRecord() : CDssKey(DT_URL_RECORD, "URL Record") {}
    bool OnKeyPress() override;
};
