/*
 * Stands in for the key screens and drives the key module in tests. The dsskeyUI functions defined
 * here note the newest lamp or record under the key's absolute index, then pass the call on to the
 * spy; Light and Shown read those notes back. A layout travels as XML, which has to be written
 * before the phone starts or is told to reload. The free functions at the end build NOTIFY bodies
 * by plain concatenation, so texts go in unescaped.
 */
#include "KeyFixture.h"

#include <keypanelview/DssKeyUI.h>
#include <misc/XmlFile.h>
#include <protocol/KeyStatus.h>

#include <pugixml.hpp>

namespace
{

std::map<int, int> g_mapLights;
std::map<int, DssKeyLogicData> g_mapShown;

// Any expansion type would serve here, since the absolute index depends on the expansion index and
// not on the model: key 7 of expansion 1 gives 77.
int AbsoluteIndex(int nKeyIndex, int nExpIndex)
{
    return DSSKEYINFO(nExpIndex < 0 ? DMT_LINEKEY : DMT_EXP38, nKeyIndex, nExpIndex).GetAbsoluteIndex();
}

} // namespace

void dsskeyUI_TurnOnLight(int iKey, DSS_KEY_COLOR_TYPE eColor, DSS_KEY_FLUSH_TYPE eFlush, int iPriority, int iExp)
{
    // By colour and then by kind of flashing.
    constexpr int LIGHTS[3][5] = {{2, 7, 6, 5, 4}, {1, 11, 10, 9, 8}, {3, 15, 14, 13, 12}};
    // Colour picks the row and flashing the column, both counted from zero: colour 1 with flashing
    // 2 gives 10.
    g_mapLights[AbsoluteIndex(iKey, iExp)] = LIGHTS[eColor][eFlush];
    Spy::Forwarder("dsskeyUI_TurnOnLight", &dsskeyUI_TurnOnLight)(iKey, eColor, eFlush, iPriority, iExp);
}

void dsskeyUI_TurnOffLight(int iKey, int iExp)
{
    g_mapLights[AbsoluteIndex(iKey, iExp)] = DL_OFF;
    Spy::Forwarder("dsskeyUI_TurnOffLight", &dsskeyUI_TurnOffLight)(iKey, iExp);
}

void dsskeyUI_RefreshDsskey(DssKeyLogicData& data)
{
    g_mapShown[data.dsskeyInfo.GetAbsoluteIndex()] = data;
    Spy::Forwarder("dsskeyUI_RefreshDsskey", &dsskeyUI_RefreshDsskey)(data);
}

SPY_ON(void, dsskeyUI_EnterDssKeyConfigPage, (DSSKEY_MODULE_TYPE eType, int iKey, int iExp), (eType, iKey, iExp))

void KeyFixture::WriteKeys(const std::vector<KeyItem>& vecItems, const std::string& strFile)
{
    std::string strText = "<dsskey>";
    // The position in the vector becomes the key's index, which Stored counts on when it walks the
    // siblings.
    for (const KeyItem& item : vecItems)
        strText += "<item type='" + std::to_string(item.nType) + "'><itemdata value='" + item.strValue + "' line='" +
                   std::to_string(item.nLine) + "' label='" + item.strLabel + "' extension='" + item.strExtension +
                   "'/></item>";
    Root().Write(strFile, strText + "</dsskey>");
}

void KeyFixture::Start(const std::vector<KeyItem>& vecItems)
{
    WriteKeys(vecItems);
    StartPhone();
}

void KeyFixture::Reload(const std::vector<KeyItem>& vecItems)
{
    WriteKeys(vecItems);
    Post(BROAD_MSG_CONFIG_CHANGE, ST_DSSKEY, DSSKEY_ALL_PANELS);
}

bool KeyFixture::Click(int nKeyIndex)
{
    // The answer is taken before time moves on, so it tells only whether the click itself was
    // accepted.
    const bool bTaken = dsskey_OnDssKeyClick(LineKey(nKeyIndex));
    Advance(1);
    return bTaken;
}

void KeyFixture::PostStatus(const std::map<int, int>& mapStatus)
{
    // Zeroed first, so that keys missing from the map are reported with status 0.
    RemoteStatusBlock block{};
    for (const auto& [nKeyIndex, nStatus] : mapStatus)
        block.status[nKeyIndex] = static_cast<uint8_t>(nStatus);
    Post(PHONE_MSG_BLF_STATUS_UPDATE, 0, 0, AsExtra(block));
}

void KeyFixture::ReportStatus(const std::map<int, int>& mapStatus)
{
    PostStatus(mapStatus);
    Advance(300);
}

void KeyFixture::EndAllCalls()
{
    Sessions().ExitAllSession(nullptr);
    Advance(1);
    Forget();
}

int KeyFixture::Light(int nKeyIndex)
{
    // A key whose lamp was never reported reads as 0.
    return g_mapLights[nKeyIndex];
}

DssKeyLogicData KeyFixture::Shown(int nKeyIndex)
{
    return g_mapShown[nKeyIndex];
}

DssKeyLogicData KeyFixture::Record(int nKeyIndex)
{
    // Asks the key module itself, and only for line keys, whereas Shown returns what the screens
    // were last sent.
    DssKeyLogicData data;
    dsskey_GetDataForUI(DMT_LINEKEY, nKeyIndex, data, NO_EXP_INDEX);
    return data;
}

std::string KeyFixture::Target(unsigned uRequest)
{
    return Sip().Count(uRequest) > 0 ? Sip().Last(uRequest).ExtraText() : "";
}

std::string KeyFixture::Stored(int nKeyIndex, const char* pszAttribute, const std::string& strFile)
{
    pugi::xml_document document;
    EXPECT_TRUE(LoadXmlFile(document, strFile));
    // Walking past the last item gives pugixml's null node, so a missing item or attribute ends as
    // an empty string, not a crash.
    pugi::xml_node item = document.child("dsskey").first_child();
    for (; nKeyIndex > 0; --nKeyIndex)
        item = item.next_sibling();
    return (item.attribute(pszAttribute) ? item : item.child("itemdata")).attribute(pszAttribute).value();
}

std::string ListBody(const std::string& strResources, const std::string& strDialogParts, bool bFull)
{
    // The boundary is fixed as x. Dialog parts bring their own opening boundary and final line
    // break, so several can be joined before the closing one.
    return std::string("--x\r\nContent-Type: application/rlmi+xml\r\n\r\n<?xml version='1.0'?><list fullState='") +
           (bFull ? "true" : "false") + "'>" + strResources + "</list>\r\n" + strDialogParts + "--x--\r\n";
}

std::string Resource(const std::string& strNumber, const std::string& strName)
{
    // An empty name leaves the element out altogether.
    return "<resource uri='sip:" + strNumber + "@pbx'>" + (strName.empty() ? "" : "<name>" + strName + "</name>") +
           "</resource>";
}

std::string DialogPart(const std::string& strNumber, const std::string& strDialogs, const std::string& strMore)
{
    // strMore lands inside the start tag, so it must be written as attributes.
    return "--x\r\nContent-Type: application/dialog-info+xml\r\n\r\n<?xml version='1.0'?><dialog-info entity='sip:" +
           strNumber + "@pbx' " + strMore + ">" + strDialogs + "</dialog-info>\r\n";
}

std::string Dialog(const std::string& strState, const std::string& strRemoteName, const std::string& strDirection)
{
    return "<dialog direction='" + strDirection + "'><state>" + strState + "</state><remote><identity display='" +
           strRemoteName + "'>sip:2000@pbx</identity></remote></dialog>";
}
