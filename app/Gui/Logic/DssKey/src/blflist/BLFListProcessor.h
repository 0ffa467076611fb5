#pragma once

class CBLFListParse;

/// Starts answering the web pages about the BLF list keys, and following network faults.
void BLFList_RegisterMSGHandler();

/// Tells the pickup menu about the calls of those members of an account's list that have a key.
void BLFList_PostKeyStatusUpdateMsg(int nLineId, const CBLFListParse& parse);
