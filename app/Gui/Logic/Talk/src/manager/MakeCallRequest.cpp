/*
 * Turns a make-call message into a request that can be dialled. The text is first split into
 * number and optional parameter, and over-long parts end the reading. The account code is then
 * decoded, and only the default account leads to a search by user name and host. The chosen
 * account in turn decides whether the host stays in the number, so the account must be settled
 * before the number is written.
 */
#include "manager/MakeCallRequest.h"

#include "TalkLog.h"
#include "common/SipAddress.h"

#include <lines/AccountManager.h>
#include <paramdb/ConfigParser.h>

#include <algorithm>

namespace
{

/// What may follow the number, by the message's lParam.
enum TEXT_FORM
{
    FORM_WITH_ACCOUNT_USER = 0,
    FORM_WITH_LOCAL_NUMBER = 2,
};

/// The account code is an account id plus an offset that says what else is wanted.
struct CodeRange
{
    int iFirst;
    int iLast;
    int iOffset;

    // Lowers the code only when it lies in the range, and otherwise leaves it for the next range
    // to try.
    bool TakeFrom(int& iCode) const
    {
        const bool bInRange = iCode >= iFirst && iCode <= iLast;
        if (bInRange)
            iCode -= iOffset;
        return bInRange;
    }
};
// The offsets can be stacked. Code 10103 is in this range and becomes 103, which is in WITH_NAME
// and becomes 3: show the number only, with the display name, on account 3.
constexpr CodeRange FILL_ONLY = {9001, 19999, 10000};
constexpr CodeRange WITH_NAME = {91, 999, 100};
constexpr CodeRange WITH_NAME_HIGH = {1001, 1999, 1100};

/// Cuts the text at its first '&' and answers with the value that stood there under that name, if any.
std::string CutParameter(std::string& strText, std::string_view name)
{
    const size_t uStart = strText.find('&');
    if (uStart == std::string::npos)
        return {};

    const std::string strTail = strText.substr(uStart);
    // The text is cut before the name is compared, so an unknown parameter is dropped too and does
    // not end up in the number.
    strText.resize(uStart);
    return strTail.starts_with(name) ? FirstWord(std::string_view(strTail).substr(name.size())) : std::string();
}

bool IsUsable(const CAccount* pAccount)
{
    return pAccount != nullptr && pAccount->IsAccountUsable();
}

// The full name is tried first, then the host as a user name, then the usable account. An account
// found by user name that is not usable gives null; the last step is reached only if none was
// found.
CAccount* ChooseAccount(const std::string& strAccountUser, const std::string& strHost)
{
    CAccountManager* pAccounts = CAccountManager::GetInstance();
    CAccount* pAccount =
        strAccountUser.empty() ? nullptr : pAccounts->GetAccountByFullName((strAccountUser + '@' + strHost).c_str());
    if (IsUsable(pAccount) && pAccount->GetServerName() == strHost)
        return pAccount;

    // Some servers put the account's user name where the host belongs.
    pAccount = pAccounts->GetAccountBySIPName(strHost.c_str(), nullptr);
    if (pAccount == nullptr)
        pAccount = pAccounts->GetUsableAccount(false);
    return IsUsable(pAccount) ? pAccount : nullptr;
}

void DecodeAccountCode(int iCode, MakeCallRequest& request)
{
    // This range must come first, because the name ranges are meant for what remains after its
    // offset is taken off.
    request.bFillOnly = FILL_ONLY.TakeFrom(iCode);
    if (WITH_NAME.TakeFrom(iCode) || WITH_NAME_HIGH.TakeFrom(iCode))
        request.strName = configParser_GetConfigString(cfg::DisplayNameValue);
    request.iAccountID = iCode;
}

} // namespace

std::optional<MakeCallRequest> MakeCallRequest::Read(const msgObject& msg)
{
    MakeCallRequest request;
    std::string strNumber = msg.ExtraText();
    std::string strAccountUser;
    if (msg.SignedLParam() == FORM_WITH_ACCOUNT_USER)
        strAccountUser = CutParameter(strNumber, "&specify_number=");
    request.param.bIntercom = msg.SignedLParam() == FORM_WITH_LOCAL_NUMBER;
    if (request.param.bIntercom)
        request.param.strLocalNumber = CutParameter(strNumber, "&local_number=");

    // Text that does not parse as a SIP address is taken whole as the user, with an empty host.
    const SipAddress party = SipAddress::Parse(strNumber).value_or(SipAddress{strNumber, {}});
    if (std::max({strNumber.size(), strAccountUser.size(), request.param.strLocalNumber.size()}) > MAX_NUMBER_LENGTH ||
        std::max(party.strUser.size(), party.strHost.size()) > MAX_URI_PART_LENGTH)
        return std::nullopt;

    TALK_INFO("TalkLogic: PHONE_MSG_MAKE_CALL %s->Num:%s, LocalNum:%s  [%d][%d]\n", MaskForLog(msg.ExtraText()).c_str(),
              MaskForLog(strNumber).c_str(), request.param.strLocalNumber.c_str(), msg.SignedWParam(),
              msg.SignedLParam());

    // An explicit account id is looked up as it is, without a test for usability. If it is
    // unknown, the request keeps the decoded id.
    DecodeAccountCode(msg.SignedWParam(), request);
    const CAccount* pAccount = request.iAccountID == DEFAULT_ACCOUNT_ID
                                   ? ChooseAccount(strAccountUser, party.strHost)
                                   : CAccountManager::GetInstance()->GetAccountByAccountId(request.iAccountID);
    if (pAccount != nullptr)
        request.iAccountID = pAccount->GetAccountId();

    request.param.bFormatNumber = party.strHost.empty();
    request.strNumber = party.strUser;
    // The host is dropped when it is the account's own server: user 200 there is dialled as 200.
    // For another server, or without an account, it stays behind the '@'.
    if (!party.strHost.empty() && (pAccount == nullptr || pAccount->GetServerName() != party.strHost))
        request.strNumber += '@' + party.strHost;
    return request;
}
