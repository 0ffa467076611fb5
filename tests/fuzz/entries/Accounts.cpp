/*
 * Feeds outside bytes to the account code, by message, by configuration file or by direct call.
 * Constructing the object at the end adds the rows to the shared table.
 */
#include "EntryPoint.h"

#include <lines/AccountManager.h>
#include <paramdb/ConfigFiles.h>
#include <protocol/ConfigSections.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRecords.h>
#include <protocol/SystemMessages.h>

namespace
{

void FeedAccountFileName(FuzzPhone&, const std::string& strInput)
{
    CAccount().LoadAccountFromConfig(strInput.c_str(), INVALID_ACCOUNT_ID);
}

void FeedAccountUserInfo(FuzzPhone&, const std::string& strInput)
{
    sipua_user_info_t user{};
    // Copies at most the size of the record. A short input leaves the rest zero, while a long one
    // can leave fields without a terminator.
    strInput.copy(reinterpret_cast<char*>(&user), sizeof user);
    CAccountManager::GetInstance()->GetAccountByUserInfo(&user);
}

void FeedCallTarget(FuzzPhone&, const std::string& strInput)
{
    std::string strTarget = strInput;
    CAccount::BracketIPv6Host(strTarget);
    // A target either stays as it is or gains exactly two characters, the brackets.
    EXPECT_TRUE(strTarget == strInput || strTarget.size() == strInput.size() + 2);
}

const EntryPoints ACCOUNT_ENTRIES = {
    {"line_state_report", AsMessage(BROAD_MSG_LINE_STATE, 0, LS_REGISTER_FAIL)},
    {"voice_mail_counts", AsMessage(PHONE_MSG_NEW_VOICE_MESSAGE, 0, 3)},
    {"server_name_update", AsMessage(PHONE_MSG_SERVER_NAME_UPDATE)},
    {"account_file", AsFile(cfg::AccountFile(1), ST_ACCOUNT, 1)},
    {"account_file_name", FeedAccountFileName},
    {"account_user_info", FeedAccountUserInfo},
    {"call_target", FeedCallTarget},
};

} // namespace
