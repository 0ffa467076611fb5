#include "InputMethods.h"

#include <protocol/PhoneKeys.h>

namespace
{

constexpr const char* DIGIT_LETTERS[] = {" ",   ".,?!@-_/:;'\"()", "abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv",
                                         "wxyz"};
constexpr char STAR_SYMBOLS[] = "*.@:/-_+=&%$<>[]{}\\|~^`";

} // namespace

bool IsDigitMethod(const QString& strMethod)
{
    return strMethod != "abc" && strMethod != "ABC" && strMethod != "2aB";
}

QString GetKeyCharacters(const QString& strMethod, int iKey)
{
    const QString strKey{QChar(iKey)};
    if (IsDigitMethod(strMethod) || iKey == PHONE_KEY_POUND)
        return strKey;
    if (iKey == PHONE_KEY_STAR)
        return STAR_SYMBOLS;

    const QString strLower = DIGIT_LETTERS[iKey - PHONE_KEY_0];
    const QString strUpper = strLower.toUpper();
    if (strMethod == "2aB")
        return strKey + strLower + (strUpper != strLower ? strUpper : QString());
    return (strMethod == "ABC" ? strUpper : strLower) + strKey;
}
