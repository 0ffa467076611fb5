#include "bluetooth/Adapter.h"

#include "SundryLog.h"

#include <misc/CharField.h>

namespace NS_CU
{
namespace
{

bool Succeeded(int nResult, const char* pszError)
{
    if (nResult != 0)
        CU_ERROR("%s\n", pszError);
    return nResult == 0;
}

} // namespace

std::string DisplayNameOf(const BT_DEVICE_PROPERTY& property)
{
    return property.alias[0] != '\0' ? property.alias : property.name;
}

void CAdapter::Create()
{
    Destroy(DEVICE_STATE_NONE);
    m_pInstance = bt_create_singleton(0);
    if (!Exists())
    {
        CU_ERROR("Create dongle failed\n");
        return;
    }
    bt_power(m_pInstance, 1);
    m_eState = DEVICE_STATE_READY;
}

void CAdapter::Destroy(DEVICE_STATE eNewState)
{
    if (void* pInstance = m_pInstance.exchange(nullptr))
    {
        bt_power(pInstance, 0);
        bt_destroy(pInstance);
    }
    m_eState = eNewState;
}

bool CAdapter::GetOwnInfo(DeviceInfo& info) const
{
    BT_ADAPTER_PROPERTY property{};
    if (!Exists() || bt_get_property(m_pInstance, &property) != 0)
        return false;

    CopyToField(info.szMac, property.address);
    info.strName = property.name;
    return true;
}

void CAdapter::SetName(const std::string& strName)
{
    if (Exists())
        bt_set_name(m_pInstance, strName.c_str());
}

bool CAdapter::StartScan()
{
    if (!Exists() || !Succeeded(bt_scan_device(m_pInstance), "Scan device error"))
        return false;

    m_eState = DEVICE_STATE_SCANNING;
    return true;
}

bool CAdapter::StopScan()
{
    if (!Exists())
        return false;

    const bool bStopped = Succeeded(bt_scan_device_stop(m_pInstance), "Stop scan error");
    m_eState = DEVICE_STATE_READY;
    return bStopped;
}

bool CAdapter::ListDevices(std::vector<BT_DEVICE_PROPERTY>& devices) const
{
    int nCursor = 0;
    do
    {
        BT_DEVICE_PROPERTY property{};
        if (!Exists() ||
            !Succeeded(bt_iterate_devices(m_pInstance, nCursor, &nCursor, &property), "bt_iterate_devices error"))
            return false;
        if (property.address[0] != '\0')
            devices.push_back(property);
    } while (nCursor != 0);
    return true;
}

int CAdapter::GetType(const std::string& strMac) const
{
    return Exists() ? bt_dev_get_type(m_pInstance, strMac.c_str()) : BT_DEVICE_UNKNOWN;
}

std::optional<DeviceInfo> CAdapter::Describe(const std::string& strMac) const
{
    BT_DEVICE_PROPERTY property{};
    if (!Exists() || bt_dev_get_property(m_pInstance, strMac.c_str(), &property) != 0)
        return std::nullopt;
    return Describe(property);
}

DeviceInfo CAdapter::Describe(const BT_DEVICE_PROPERTY& property) const
{
    DeviceInfo info;
    info.strName = DisplayNameOf(property);
    CopyToField(info.szMac, property.address);
    info.eType = GetType(property.address);
    if (property.paired != 0)
        info.eState = IsDeviceConnected(property.address) ? BT_STATE_CONNECTED : BT_STATE_PAIRED;
    return info;
}

void CAdapter::Forget(const std::string& strMac)
{
    if (Exists())
        bt_remove_device(m_pInstance, strMac.c_str());
}

bool CAdapter::StartPairing(const std::string& strMac)
{
    if (!Exists())
        return false;
    if (bt_create_paired_device(m_pInstance, strMac.c_str()) == 0)
        return true;

    CU_ERROR("Create paired device[%s] error\n", strMac.c_str());
    return false;
}

bool CAdapter::AnswerPin(const std::string& strPin)
{
    return Exists() && Succeeded(bt_answer_pin(m_pInstance, strPin.c_str()), "Answer PIN error");
}

void CAdapter::RefuseConnection()
{
    if (Exists())
        Succeeded(bt_answer_authorize(m_pInstance, 0), "Answer connect request error");
}

bool CAdapter::SetProfile(const std::string& strMac)
{
    if (!Exists() || strMac.empty())
        return false;
    return HasProfile(strMac) || Succeeded(bt_dev_set_profile(m_pInstance, strMac.c_str(), ProfileOf(strMac)),
                                           "Set profile BT_HEADSET_SVCLASS_ID error");
}

void CAdapter::ClearProfile(const std::string& strMac)
{
    if (HasProfile(strMac))
        Succeeded(bt_dev_unset_profile(m_pInstance, strMac.c_str(), ProfileOf(strMac)),
                  "Unset profile BT_HEADSET_SVCLASS_ID error");
}

bool CAdapter::IsDeviceConnected(const std::string& strMac) const
{
    if (!HasProfile(strMac))
        return false;

    BT_HS_PROPERTY property{};
    if (bt_pf_hs_get_property(&property) == 0)
        return property.connected != 0;

    CU_WARN("Get hs property error\n");
    return false;
}

int CAdapter::ProfileOf(const std::string& strMac) const
{
    const bool bHandsFree = bt_dev_search_service(m_pInstance, strMac.c_str(), BT_HANDSFREE_SVCLASS_ID) == 1;
    return bHandsFree ? BT_HANDSFREE_SVCLASS_ID : BT_HEADSET_SVCLASS_ID;
}

bool CAdapter::HasProfile(const std::string& strMac) const
{
    return Exists() && !strMac.empty() && bt_dev_is_set_profile(m_pInstance, strMac.c_str(), ProfileOf(strMac)) != 0;
}

} // namespace NS_CU
