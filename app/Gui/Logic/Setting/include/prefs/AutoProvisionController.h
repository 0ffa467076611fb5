#pragma once

#include <prefs/PageController.h>

struct AutoProvisionData
{
    std::string m_strUrl;
    std::string m_strUserName;
    std::string m_strPassword;

    void Reset() { *this = {}; }
};

namespace NS_SETTING
{

class CAutoProvisionModel;

class CAutoProvisionController : public CPageController<CAutoProvisionController, CAutoProvisionModel>
{
public:
    bool GetAutoProvisionData(AutoProvisionData* pData) const;
    void SetAutoProvisionData(const AutoProvisionData& data);

    /// Asks the provisioning program to fetch the configuration. False when it is not running.
    bool BeginAutoProvision();
};

extern template class CPageController<CAutoProvisionController, CAutoProvisionModel>;

} // namespace NS_SETTING
