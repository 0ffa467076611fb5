#include "Registration.h"

#include <baseview/FormPage.h>
#include <guestlogin/HotDesking.h>
#include <lines/AccountManager.h>
#include <paramdb/ConfigParser.h>

namespace
{

bool IsAskedFor(const char* pszSwitch)
{
    return configParser_GetConfigInt(pszSwitch) != 0;
}

/// The guest takes the first account over, and with it the server that it may have.
bool HasNoServer()
{
    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(0);
    return pAccount != nullptr && pAccount->GetServerName().empty();
}

std::vector<FormField> HotDeskFields()
{
    std::vector<FormField> vecFields;
    if (IsAskedFor(cfg::HotDeskingUserName) || !IsAskedFor(cfg::HotDeskingRegisterName))
        vecFields.push_back(TextField("user", "User Name", ""));
    if (IsAskedFor(cfg::HotDeskingRegisterName))
        vecFields.push_back(TextField("register", "Register Name", ""));
    if (IsAskedFor(hotDesking_IsLogonWizard() ? cfg::Start_HotDeskingPassword : cfg::HotDeskingPassword))
        vecFields.push_back(PasswordField("password", "Password"));
    if (IsAskedFor(cfg::HotDeskingSipServer) || HasNoServer())
    {
        vecFields.push_back(TextField("server1", "SIP Server 1", "").Required());
        vecFields.push_back(TextField("server2", "SIP Server 2", ""));
    }
    if (IsAskedFor(cfg::HotDeskingOutbound))
    {
        vecFields.push_back(SwitchField("outbound", "Outbound Proxy", false));
        vecFields.push_back(TextField("proxy", "Proxy Server", "").Required().ShownIf("outbound"));
    }
    return vecFields;
}

bool SignGuestIn(CFormPage& form)
{
    if (form.Text("user").empty() && form.Text("register").empty())
        return form.Refuse("Enter a user name", "user");

    HotDesk_Save({.strRegisterName = form.Text("register"),
                  .strUserName = form.Text("user"),
                  .strPassword = form.Text("password"),
                  .strOutboundProxy = form.Text("proxy"),
                  .strSipServer1 = form.Text("server1"),
                  .strSipServer2 = form.Text("server2"),
                  .bOutboundSwitch = form.Bool("outbound")});
    return true;
}

} // namespace

void RegisterHotDeskPage()
{
    Pages_Register(HOT_DESK_PAGE, [](const SubMenuData&) {
        // The phone has no account until somebody signs in, however long that takes.
        Pages_OpenForm(
            {.strTitle = "Hot Desking", .fnFields = HotDeskFields, .fnSave = SignGuestIn, .strSaveLabel = "Log In"})
            .KeepOpen();
        return true;
    });
}
