#include "keys/ProgrammableKeyManager.h"

#include "SundryLog.h"

#include <misc/XmlFile.h>
#include <protocol/PhoneKeys.h>
#include <sundry/ProgrammableKeys.h>

#include <pugixml.hpp>

#include <algorithm>

namespace NS_CU
{
namespace
{

constexpr char KEY_FILE[] = "/config/data/programkey.xml";

/// In the order of the file's items.
constexpr int KEY_OF_SLOT[] = {
    PHONE_KEY_SOFT1,      PHONE_KEY_SOFT2, PHONE_KEY_SOFT3, PHONE_KEY_SOFT4,    PHONE_KEY_UP,
    PHONE_KEY_DOWN,       PHONE_KEY_LEFT,  PHONE_KEY_RIGHT, PHONE_KEY_OK,       PHONE_KEY_CANCEL,
    PHONE_KEY_CONFERENCE, PHONE_KEY_HOLD,  PHONE_KEY_MUTE,  PHONE_KEY_TRANSFER,
};

/// Both texts are keys into the screens' translations.
struct TypeTexts
{
    DssKey_Type eType;
    const char* pszAction;
    const char* pszLabel = pszAction;
};

constexpr TypeTexts TYPE_TEXTS[] = {
    {DT_NA, ""},
    {DT_FORWARD, "FWD"},
    {DT_DND, "DND"},
    {DT_REDIAL, "Redial"},
    {DT_CALL_RETURN, "CallReturn_Idle"},
    {DT_SMS, "SMS"},
    {DT_PICKUP, "Pickup_Idle"},
    {DT_SPEED_DIAL, "SpeedDial_Idle"},
    {DT_XML_GROUP, "XML_Idle"},
    {DT_GROUP_PICKUP, "GPickup"},
    {DT_XML_BROWSER, "Xml Browser"},
    {DT_HISTORY, "History", "History_Idle"},
    {DT_DIRECTORY, "Directory", "Directory_Idle"},
    {DT_MENU, "Menu"},
    {DT_SWITCH_ACCOUNT, "SwitchAccount_Idle"},
    {DT_NEW_SMS, "NewSMS_Idle"},
    {DT_STATUS, "Status"},
    {DT_HOT_DESKING, "Hot Desking"},
    {DT_LDAP, "LDAP"},
    {DT_PREFIX, "Prefix_Idle"},
    {DT_LOCAL_MENU, "LocalMenu_Idle"},
    {DT_BROADSOFT_MENU, "BroadsoftMenu_Idle"},
    {DT_LOCAL_GROUP, "Local_Idle"},
    {DT_BROADSOFT_GROUP, "Broadsoft_Idle"},
    {DT_XML_MENU, "XMLMenu_Idle"},
    {DT_KEYPAD_LOCK, "KeypadLock_Idle"},
    {DT_SWITCH_ACCOUNT_UP, "SwitchAccountUp_Idle"},
    {DT_SWITCH_ACCOUNT_DOWN, "SwitchAccountDown_Idle"},
    {DT_NETWORK_CALL_LOG, "NetworkCallLog_Idle"},
    {DT_NETWORK_CALL_LOG_GROUP, "NetworkCalllogGroup_Idle"},
    {DT_MEET_ME, "Meet-me"},
    {DT_RETRIEVE_PARK, "RetrievePark"},
    {DT_FAVORITES, "Favorite", "Directories"},
};

const TypeTexts* FindTexts(int nType)
{
    const auto* pRow = std::ranges::find(TYPE_TEXTS, nType, &TypeTexts::eType);
    return pRow != std::end(TYPE_TEXTS) ? pRow : nullptr;
}

bool IsSoftKey(int nKeyCode)
{
    return nKeyCode >= PHONE_KEY_SOFT1 && nKeyCode <= PHONE_KEY_SOFT4;
}

ProgrammableKey ReadKey(pugi::xml_node item, bool bSoftKey)
{
    ProgrammableKey key;
    key.m_nDssKeyType = item.attribute("type").as_int(key.m_nDssKeyType);

    const pugi::xml_node data = item.child("itemdata");
    if (!data)
        return key;

    if (bSoftKey)
        key.m_strLabel = data.attribute("label").value();
    key.m_nLine = data.attribute("line").as_int(key.m_nLine);
    key.m_strValue = data.attribute("value").value();
    key.m_strExtension = data.attribute("extension").value();
    if (const TypeTexts* pTexts = FindTexts(key.m_nDssKeyType))
        key.m_strAction = pTexts->pszAction;
    return key;
}

} // namespace

CProgrammableKeyManager* CProgrammableKeyManager::GetInstance()
{
    static CProgrammableKeyManager s_manager;
    return &s_manager;
}

CProgrammableKeyManager::CProgrammableKeyManager()
{
    pugi::xml_document document;
    if (!LoadXmlFile(document, KEY_FILE))
        return;

    pugi::xml_node item = document.child("programkey").child("item");
    for (size_t nSlot = 0; item && nSlot < SLOT_COUNT; ++nSlot, item = item.next_sibling("item"))
        m_keys[nSlot] = ReadKey(item, nSlot < std::size(KEY_OF_SLOT) && IsSoftKey(KEY_OF_SLOT[nSlot]));
}

const ProgrammableKey* CProgrammableKeyManager::GetProgramableKeyInfo(int nKeyCode) const
{
    const int* pSlot = std::ranges::find(KEY_OF_SLOT, nKeyCode);
    return pSlot != std::end(KEY_OF_SLOT) ? &m_keys[static_cast<size_t>(pSlot - KEY_OF_SLOT)] : nullptr;
}

bool CProgrammableKeyManager::GetSoftkeyInfo(int nKeyCode, std::string& strLabel, std::string& strAction,
                                             bool& bDefaultLabel) const
{
    const ProgrammableKey* pKey = GetProgramableKeyInfo(nKeyCode);
    if (pKey == nullptr)
        return false;

    const bool bOwnLabel = !pKey->m_strLabel.empty() && pKey->m_nDssKeyType != DT_NA;
    strAction = pKey->m_strAction;
    bDefaultLabel = IsSoftKey(nKeyCode) && !bOwnLabel;

    if (bOwnLabel)
        strLabel = pKey->m_strLabel;
    else if (const TypeTexts* pTexts = FindTexts(pKey->m_nDssKeyType))
        strLabel = pTexts->pszLabel;
    else
        return false;
    return true;
}

bool CProgrammableKeyManager::ProcessProgramableKey(int nKeyCode) const
{
    const ProgrammableKey* pKey = GetProgramableKeyInfo(nKeyCode);
    if (pKey == nullptr)
        return false;

    CU_INFO("pKeyInfo->m_nDssKeyType=[%d] label=[%s] LineId[%d]\n", pKey->m_nDssKeyType, pKey->m_strLabel.c_str(),
            pKey->m_nLine);
    return pKey->Run();
}

} // namespace NS_CU

bool CommonUnits_GetProgramablekeyInfo(int nKeyCode, std::string& strLabel, std::string& strAction, bool& bDefaultLabel)
{
    return NS_CU::CProgrammableKeyManager::GetInstance()->GetSoftkeyInfo(nKeyCode, strLabel, strAction, bDefaultLabel);
}

bool CommonUnits_OnProgramablekeyProcess(int nKeyCode)
{
    return NS_CU::CProgrammableKeyManager::GetInstance()->ProcessProgramableKey(nKeyCode);
}
