#include "DefaultIcons.h"

#include <contacts/DirectoryApi.h>
#include <history/CallLogApi.h>
#include <navtree/MenuIcons.h>
#include <pixcache/PxCache.h>
#include <prefs/SettingApi.h>
#include <pushpages/XmlBrowserApi.h>
#include <skin/TavixStyle.h>
#include <sundry/CommonUnits.h>

#include <initializer_list>

namespace
{

template <class Kind, class Setter>
void RegisterIcons(Setter set, const std::string& strFolder, std::initializer_list<std::pair<Kind, const char*>> icons)
{
    for (const auto& [eKind, pszName] : icons)
        set(eKind, strFolder + pszName);
}

std::string ThemeFolder(const char* pszTopic)
{
    return std::string(THEME_FOLDER) + "common/" + pszTopic;
}

} // namespace

void RegisterStyleImages()
{
    const auto set = [](int nId, const std::string& strPath) {
        myPxCache::RegisterImage(nId, QString::fromStdString(strPath));
    };
    RegisterIcons<STYLE_IMAGE>(set, ThemeFolder(""),
                               {
                                   {STYLE_IMAGE_COMBO_ARROWS, "arrows/combox_icon.png"},
                                   {STYLE_IMAGE_OPTION, "widget/option_background.png"},
                                   {STYLE_IMAGE_OPTION_SELECTED, "widget/option_selected.png"},
                                   {STYLE_IMAGE_RADIO_ON, "widget/radio_on.png"},
                                   {STYLE_IMAGE_RADIO_OFF, "widget/radio_off.png"},
                                   {STYLE_IMAGE_MENU_COVER, "menu/menu_cover.png"},
                                   {STYLE_IMAGE_SCROLL_UP, "arrows/scroll_up.png"},
                                   {STYLE_IMAGE_SCROLL_DOWN, "arrows/scroll_down.png"},
                                   {STYLE_IMAGE_SCROLL_TRACK, "scroll/scroll_bar.png"},
                                   {STYLE_IMAGE_SCROLL_BLOCK, "scroll/scroll_block.png"},
                               });
}

void RegisterSettingDefaultIcons()
{
    RegisterIcons<ESettingDefaultIconType>(Setting_SetDefaultIcon, ThemeFolder("general/"),
                                           {
                                               {SETTING_ICON_MESSAGE_UNREAD, "message_in_unread.png"},
                                               {SETTING_ICON_MESSAGE_READ, "message_in_read.png"},
                                               {SETTING_ICON_MESSAGE_DRAFT, "message_out_draft.png"},
                                               {SETTING_ICON_MESSAGE_SENDING, "message_out_sending.png"},
                                               {SETTING_ICON_MESSAGE_SENT, "message_out_sent.png"},
                                           });
}

void RegisterCallLogDefaultIcons()
{
    RegisterIcons<ECallLogDefaultIconType>(CallLog_SetDefaultIcon, ThemeFolder("icon/"),
                                           {
                                               {CALLLOG_ICON_DIALED, "call_out.png"},
                                               {CALLLOG_ICON_MISSED, "missedcall_big.png"},
                                               {CALLLOG_ICON_RECEIVED, "call_in.png"},
                                               {CALLLOG_ICON_FORWARDED, "forward_big.png"},
                                           });
}

void RegisterDirectoryDefaultIcons()
{
    RegisterIcons<EDirectoryDefaultIconType>(Directory_SetDefaultIcon, ThemeFolder("contacts/"),
                                             {
                                                 {DIRECTORY_ICON_CONTACT, "contact_icon.png"},
                                                 {DIRECTORY_ICON_GROUP, "contact_group.png"},
                                                 {DIRECTORY_ICON_PHOTO, "default_photo.png"},
                                             });
}

void RegisterCommonUnitsDefaultIcons()
{
    CommonUnits_SetDefaultIcon(CU_ICON_CONTACT_IMAGE, ThemeFolder("contacts/default_contact_image.png"));
}

void RegisterXmlBrowserDefaultIcons()
{
    RegisterIcons<EXMLBrowserDefaultIconType>(xmlbrowser_SetDefaultIcon, "/phone/resource/xml_pic/",
                                              {
                                                  {XB_ICON_FORWARD, "FWD-Icon.png"},
                                                  {XB_ICON_DND, "DND.png"},
                                                  {XB_ICON_TEXT_MESSAGE, "TextMessage.png"},
                                                  {XB_ICON_NOTE, "note.png"},
                                                  {XB_ICON_WARNING, "warning.png"},
                                              });
    xmlbrowser_SetDefaultIcon(XB_ICON_NONE, "");
}

void RegisterMenuDefaultIcons()
{
    RegisterIcons<EMenuDefaultIconType>(Menu_SetDefaultIcon, ThemeFolder("menu/"),
                                        {
                                            {MENU_ICON_LOCAL_DIRECTORY, "menu_local_directory.png"},
                                            {MENU_ICON_REMOTE_PHONEBOOK, "menu_xmlphonebook.png"},
                                            {MENU_ICON_BROADSOFT_DIRECTORY, "menu_broadsoft_directory.png"},
                                            {MENU_ICON_LDAP, "menu_ldap_phonebook.png"},
                                            {MENU_ICON_UC_CONTACT, "menu_uc_contact.png"},
                                            {MENU_ICON_LOCAL_CALL_LOG, "menu_local_call_log.png"},
                                            {MENU_ICON_BROADSOFT_CALL_LOG, "menu_broadsoft_call_log.png"},
                                            {MENU_ICON_CALL_FORWARD, "menu_call_forward.png"},
                                            {MENU_ICON_CALL_WAITING, "menu_call_waiting.png"},
                                            {MENU_ICON_AUTO_ANSWER, "menu_aa.png"},
                                            {MENU_ICON_DSS_KEYS, "menu_dss.png"},
                                            {MENU_ICON_DND, "menu_dnd.png"},
                                            {MENU_ICON_INTERCOM, "menu_intercom.png"},
                                            {MENU_ICON_ANONYMOUS_CALL, "menu_anonymous.png"},
                                            {MENU_ICON_ADVANCED, "menu_advanced.png"},
                                            {MENU_ICON_BROADSOFT_DIRECTORY_ITEM, "menu_broadsoft_directory.png"},
                                            {MENU_ICON_BROADSOFT_CALL_LOG_ITEM, "menu_broadsoft_call_log.png"},
                                            {MENU_ICON_FOLDER, ""},
                                        });
}
