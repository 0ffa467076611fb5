#include <sundry/ContactError.h>

#include <atomic>
#include <utility>

namespace
{

constexpr std::pair<CONTACT_ERROR, const char*> ERROR_TEXTS[] = {
    {CONTACT_ERR_GROUP_EXISTS, "Group name already existed!"},
    {CONTACT_ERR_CONTACT_EXISTS, "Contact name already existed!"},
    {CONTACT_ERR_INVALID_GROUP_ID, "Invalid group id!"},
    {CONTACT_ERR_NO_SUCH_GROUP, "Group not existed!"},
    {CONTACT_ERR_NO_SUCH_CONTACT, "Contact not existed!"},
    {CONTACT_ERR_CONTACTS_FULL, "Contact list is full!"},
    {CONTACT_ERR_BLACKLIST_FULL, "Sorry,Only 30 Blacklists are allowed!"},
    {CONTACT_ERR_GROUPS_FULL, "Group list is full!"},
    {CONTACT_ERR_NOT_LOCAL, "Contact is not local!"},
    {CONTACT_ERR_NOT_BLACK, "Contact is not black!"},
    {CONTACT_ERR_SYNCING, "Contact is syncing!"},
    {CONTACT_ERR_NO_MEMORY, "Fail to alloc memory!"},
    {CONTACT_ERR_ARGUMENTS, "Args Error!"},
};

std::atomic<int> g_nLastError = CONTACT_ERR_NONE;

const char* TextOf(int nError, const char* pszFallback)
{
    for (const auto& [eError, pszText] : ERROR_TEXTS)
    {
        if (eError == nError)
            return pszText;
    }
    return pszFallback;
}

} // namespace

int CommonUnits_SetErrorId(int nError)
{
    return g_nLastError.exchange(nError);
}

std::string CommonUnits_GetErrorInfo()
{
    return TextOf(g_nLastError, "");
}

std::string CommonUnits_RGetStringByErrorId(int nError)
{
    return TextOf(nError, "Undefined Error!");
}
