#pragma once

class QLineEdit;
class QString;

/// What a field holds. It decides the field's length, its first input method and the check before saving.
enum EDIT_TYPE : int
{
    EDIT_TYPE_ANY = 0,
    EDIT_TYPE_TEXT = 2,
    EDIT_TYPE_PHONE_NUMBER = 3, ///< or an address to dial
    EDIT_TYPE_URL = 4,          ///< or a host name
    EDIT_TYPE_IPV4 = 5,
    EDIT_TYPE_IPV6 = 6,
    EDIT_TYPE_PORT = 7,
    EDIT_TYPE_MASK = 8,
    EDIT_TYPE_IPV6_PREFIX = 9,
    EDIT_TYPE_NUMBER = 13,
    EDIT_TYPE_USER_NAME = 20,
};

class CCheckFormat
{
public:
    /// An empty text passes only for the types of free text.
    static bool IsFormatValid(const QString& strText, EDIT_TYPE eType);
    static void SetMaxLength(QLineEdit* pEdit, EDIT_TYPE eType);
};
