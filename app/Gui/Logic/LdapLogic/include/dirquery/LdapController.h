#pragma once

#include <dirquery/LdapApi.h>

#include <memory>

namespace NS_LDAP
{

class CLdapModel;

/// What stands behind the Ldap_* functions, where the members are described.
class CLdapController
{
public:
    /// The first call is made on the GUI thread.
    static CLdapController* GetInstance();
    static void ReleaseInstance();

    /// Hands the settings to the LDAP client, as every search does by itself.
    bool LoadLADPconfig();
    /// The thread that takes finished searches in, and must then be the one to release the instance; null for the GUI
    /// thread, as at first. Receivers are answered on the thread that they asked for either way.
    void SetCallBackThread(void* pThread);
    bool SearchAsync(const std::string& strKey, int nFromIndex, int nCount, NS_TA::CTaskActionCallbackBase* pReceiver,
                     void* pThread);

    bool IsOn() const;
    void SetStatus(bool bOn);
    std::string GetName() const;
    void SetName(const std::string& strName);
    bool IsCallInSearchOn() const;
    void SetCallInSearch(bool bOn);
    bool IsCallOutSearchOn() const;
    void SetCallOutSearch(bool bOn);

    /// On the account that the call logic chooses.
    bool CallOut(const std::string& strNumber, const std::string& strName);

private:
    CLdapController();
    ~CLdapController();

    static CLdapController* m_pInst;
    const std::unique_ptr<CLdapModel> m_pModel;
};

} // namespace NS_LDAP
