// Base64, whole files and pieces of text. Any thread may call these.
#pragma once

#include <string>

unsigned base64_encoded_len(unsigned uSize);
/// Writes the text of RFC 4648 and a closing zero, or nothing when `pszOut` is null. Gives the text's length.
int base64_encode(const unsigned char* pData, unsigned uSize, char* pszOut);

/// 0 when the text is empty, ends in a foreign character, or has a '=' before its last two places.
int base64_decoded_len(const char* pText, unsigned uLength);
/// Writes the bytes and a closing zero, or nothing when `pOut` is null. Gives their number, and -1 for bad text.
int base64_decode(const char* pText, unsigned uLength, unsigned char* pOut);

/// Takes out the line feeds, and no other white space, in place. Gives the new length.
int remove_newline(char* pBuffer, unsigned uLength);

/// Replaces the file at a device path. Gives the bytes written: all of them, or 0.
int file_write(const char* pszPath, const char* pData, unsigned uSize);
/// Gives the length, and in `*ppBuffer` the content with a closing zero, for the caller to free(). On failure -1,
/// null and 0.
int file_read(const char* pszPath, char** ppBuffer, unsigned* pSize);

/// What lies between the first `strBegin` and the first `strEnd`, an empty one standing for that end of the text.
/// Empty when one is missing or they come in the wrong order.
std::string GetSubString(const std::string& strText, const std::string& strBegin, const std::string& strEnd);
