#include <viewcore/CheckFormat.h>

#include <QLineEdit>

#include <algorithm>
#include <arpa/inet.h>
#include <climits>

namespace
{

constexpr int MAX_TEXT_LENGTH = 99;
constexpr int MAX_URL_LENGTH = 511;
/// The longest IPv6 address; the network pages use the IPv4 limits for both families.
constexpr int MAX_ADDRESS_LENGTH = 45;
constexpr int MAX_NUMBER_LENGTH = 9;
constexpr int MAX_PORT = 65535;
constexpr int MAX_IPV6_PREFIX = 128;

bool IsFreeText(const QString& strText)
{
    return std::none_of(strText.begin(), strText.end(), [](QChar ch) { return ch.category() == QChar::Other_Control; });
}

bool IsNumberUpTo(const QString& strText, int nMax)
{
    bool bParsed = false;
    const bool bDigits = std::all_of(strText.begin(), strText.end(), [](QChar ch) { return ch >= '0' && ch <= '9'; });
    return bDigits && strText.toInt(&bParsed) <= nMax && bParsed;
}

template <class Address>
bool ParseAddress(int nFamily, const QString& strText, Address& address)
{
    return IsFreeText(strText) && inet_pton(nFamily, strText.toUtf8().constData(), &address) == 1;
}

bool IsMask(const QString& strText)
{
    in_addr address{};
    if (!ParseAddress(AF_INET, strText, address) || address.s_addr == 0)
        return false;

    const uint32_t uHostBits = ~ntohl(address.s_addr);
    return (uHostBits & (uHostBits + 1)) == 0;
}

int MaxLengthOf(EDIT_TYPE eType)
{
    switch (eType)
    {
    case EDIT_TYPE_ANY:
    case EDIT_TYPE_URL:
        return MAX_URL_LENGTH;
    case EDIT_TYPE_IPV4:
    case EDIT_TYPE_IPV6:
    case EDIT_TYPE_MASK:
        return MAX_ADDRESS_LENGTH;
    case EDIT_TYPE_PORT:
    case EDIT_TYPE_IPV6_PREFIX:
    case EDIT_TYPE_NUMBER:
        return MAX_NUMBER_LENGTH;
    default:
        return MAX_TEXT_LENGTH;
    }
}

} // namespace

bool CCheckFormat::IsFormatValid(const QString& strText, EDIT_TYPE eType)
{
    in6_addr address{};
    switch (eType)
    {
    case EDIT_TYPE_IPV4:
        return ParseAddress(AF_INET, strText, address);
    case EDIT_TYPE_IPV6:
        return ParseAddress(AF_INET6, strText, address);
    case EDIT_TYPE_MASK:
        return IsMask(strText);
    case EDIT_TYPE_PORT:
        return IsNumberUpTo(strText, MAX_PORT);
    case EDIT_TYPE_IPV6_PREFIX:
        return IsNumberUpTo(strText, MAX_IPV6_PREFIX);
    case EDIT_TYPE_NUMBER:
        return IsNumberUpTo(strText, INT_MAX);
    default:
        return IsFreeText(strText);
    }
}

void CCheckFormat::SetMaxLength(QLineEdit* pEdit, EDIT_TYPE eType)
{
    if (pEdit != nullptr)
        pEdit->setMaxLength(MaxLengthOf(eType));
}
