#include <callcore/CallFunctions.h>

#include "common/SipAddress.h"

#include <board/Network.h>
#include <misc/Numbers.h>
#include <misc/Text.h>
#include <misc/Unicode.h>
#include <paramdb/ConfigParser.h>

#include <algorithm>

namespace
{

constexpr int SIP_FORBIDDEN = 403;

} // namespace

bool IsAllDigit(const char* pszText)
{
    return pszText != nullptr && (*pszText == '\0' || IsAllDigits(pszText));
}

void ReplaceChar(std::string& strText, char cFrom, char cTo)
{
    std::replace(strText.begin(), strText.end(), cFrom, cTo);
}

void ReplaceSubString(std::string& strText, const std::string& strOld, const std::string& strNew)
{
    strText = CommonAPI_TranslateString(strText, strOld, strNew);
}

void RemoveInvalidChar(std::string& strNumber)
{
    const std::u16string filter = Utf8ToUtf16(configParser_GetConfigString(cfg::CallNumFilter));
    std::u16string number = Utf8ToUtf16(strNumber);
    if (std::erase_if(number, [&filter](char16_t c) { return filter.find(c) != std::u16string::npos; }) != 0)
        strNumber = Utf16ToUtf8(number);
}

std::string HidePSW(const std::string& strNumber)
{
    if (configParser_GetConfigInt(cfg::EnablePSWDial) == 0)
        return strNumber;

    const std::string strPrefix = configParser_GetConfigString(cfg::PSWDialPrefix);
    const int iLength = configParser_GetConfigInt(cfg::PSWDialLength);
    if (strPrefix.empty() || iLength <= 0 || !strNumber.starts_with(strPrefix))
        return strNumber;

    const size_t uHidden = std::min(static_cast<size_t>(iLength), strNumber.size() - strPrefix.size());
    return std::string(strNumber).replace(strPrefix.size(), uHidden, uHidden, '*');
}

bool IsValidIP(const char* pszAddress)
{
    return pszAddress != nullptr && netIsValidIP(pszAddress);
}

void GetSipInfoFromURI(const std::string& strURI, std::string& strUser, std::string& strServer)
{
    const SipAddress address = SipAddress::Split(strURI);
    strUser = address.strUser;
    if (!address.strHost.empty())
        strServer = address.strHost;
}

std::string FormatSIPNumber(const std::string& strNumber, const std::string& strServer)
{
    std::optional<SipAddress> address = SipAddress::Parse(strNumber);
    if (address)
        ReplaceChar(address->strHost, '*', '.');
    else if (strServer.empty())
        return strNumber;
    else
        address = SipAddress{strNumber, strServer};

    RemoveInvalidChar(address->strUser);
    return address->ToURI();
}

std::string GetCodeShowInfo(const msgObject& msg)
{
    if (msg.SignedLParam() == SIP_FORBIDDEN)
    {
        std::string strConfigured = configParser_GetConfigString(cfg::Code403Info);
        if (!strConfigured.empty())
            return strConfigured;
    }
    return msg.ExtraText();
}
