/*
 * Makes up the data files of a busy phone as text and, through WriteInto(), writes them below a
 * host folder. Everything is derived from running indexes, with no clock or randomness. The text
 * is joined without XML escaping, so names, labels and numbers must stay free of characters such
 * as ampersands and quotes. The remote directory page is only returned, for the caller to serve.
 */
#include "FullPhone.h"

#include <fstream>

namespace FullPhone
{
namespace
{

constexpr const char* FIRST_NAMES[] = {"Mira", "Tomas", "Ines",  "Kofi", "Lena",
                                       "Ravi", "Oona",  "Pavel", "Sade", "Yuki"};
constexpr const char* LAST_NAMES[] = {"Quist", "Abara", "Lindqvist", "Moreau", "Tanaka", "Okoro", "Varga", "Ferreira"};
constexpr int LINE_KEYS = 27;
constexpr int MEMORY_KEYS = 3;
constexpr int MEMORY_KEY_SLOTS = 18;
constexpr int EXPANSION_MODULES = 6;
constexpr int KEYS_PER_MODULE = 40;
constexpr int BLF_KEY = 16;
constexpr int LINE_KEY = 15;
constexpr const char* SERVER = "pbx.example.com";

std::string Number(int n)
{
    return std::to_string(5550000 + n);
}
std::string Extension(int n)
{
    return std::to_string(2000 + n);
}

// The device path is appended as it stands, so it must begin with a slash. An existing file is
// replaced, but a stream creates no folders, so those must be there already.
void WriteFile(const std::string& strHostFolder, const std::string& strDevicePath, const std::string& strContent)
{
    std::ofstream(strHostFolder + strDevicePath, std::ios::trunc) << strContent;
}

// Index 0 registers as 1001 and index 5 as 1006. The local name 1001 in the call log is therefore
// the first account.
std::string Account(int nAccountId)
{
    const std::string strUser = std::to_string(1001 + nAccountId);
    return "[account]\nAccountEnable = 1\nAccountLabel = Line " + strUser + "\nAccountDisplayName = Line " + strUser +
           "\nAccountRegisterName = " + strUser + "\nAccountUserName = " + strUser +
           "\nAccountSIPServerHost = " + SERVER + "\n\n[sipserver1]\nserver = " + SERVER + "\n";
}

std::string CallLog()
{
    std::string strItems;
    // Calls lie a minute apart in ascending time, and their types run 1, 2, 3, 1. The last tick is
    // 1700000000 + 399 * 60 = 1700023940, which still fits a 32-bit int.
    for (int i = 0; i < LOG_ENTRIES; ++i)
    {
        strItems += "\t<item type=\"" + std::to_string(1 + i % 3) + "\" born_tick=\"" +
                    std::to_string(1'700'000'000 + i * 60) + "\" local_sip_name=\"1001\" local_sip_server=\"" + SERVER +
                    "\" remote_display_name=\"" + PersonName(i) + "\" remote_sip_name=\"" + Number(i) +
                    "\" remote_sip_server=\"" + SERVER + "\" duration=\"" + std::to_string(i % 300) + "\" />\n";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root_call_log>\n" + strItems + "</root_call_log>\n";
}

std::string KeyItem(int nType, int nLine, const std::string& strValue, const std::string& strLabel)
{
    return "\t<item type=\"" + std::to_string(nType) + "\">\n\t\t<itemdata value=\"" + strValue + "\" line=\"" +
           std::to_string(nLine) + "\" label=\"" + strLabel + "\" extension=\"*97\" />\n\t</item>\n";
}

std::string KeyFile(const std::string& strItems)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<dsskey>\n" + strItems + "</dsskey>\n";
}

std::string WatchingKeys(int nFirst, int nCount)
{
    std::string strItems;
    for (int i = nFirst; i < nFirst + nCount; ++i)
        strItems += KeyItem(BLF_KEY, i % ACCOUNTS, Extension(i), "Ext " + Extension(i));
    return strItems;
}

std::string LineKeys()
{
    std::string strItems;
    for (int i = 0; i < ACCOUNTS; ++i)
        strItems += KeyItem(LINE_KEY, i, "0", "");
    // The six line keys leave 27 - 6 = 21 watching keys, for extensions 2000 to 2020.
    return KeyFile(strItems + WatchingKeys(0, LINE_KEYS - ACCOUNTS));
}

std::string MemoryKeys()
{
    std::string strItems = WatchingKeys(LINE_KEYS, MEMORY_KEYS);
    // Fills the file up to 18 items: 3 watching keys, then 15 empty ones.
    for (int i = MEMORY_KEYS; i < MEMORY_KEY_SLOTS; ++i)
        strItems += "\t<item type=\"0\" />\n";
    return KeyFile(strItems);
}

} // namespace

// The first name changes with every n and the last name with every tenth, so a pair comes back
// after 80 people; the number at the end keeps the names distinct. For 17, the indexes are 17 % 10
// = 7 and 17 / 10 = 1, which gives "Pavel Abara 17".
std::string PersonName(int n)
{
    return std::string(FIRST_NAMES[n % std::size(FIRST_NAMES)]) + ' ' +
           LAST_NAMES[(n / std::size(FIRST_NAMES)) % std::size(LAST_NAMES)] + ' ' + std::to_string(n);
}

std::string ContactFile(int nCount)
{
    std::string strContacts;
    for (int i = 0; i < nCount; ++i)
    {
        strContacts += "\t<contact display_name=\"" + PersonName(i) + "\" office_number=\"" + Extension(i) +
                       "\" mobile_number=\"" + Number(i) +
                       "\" other_number=\"\" line=\"-1\" ring=\"\" group_id_name=\"" + std::to_string(2 + i % 3) +
                       "\" default_photo=\"\" />\n";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root_contact>\n" + strContacts + "</root_contact>\n";
}

std::string RemoteDirectory(int nCount)
{
    std::string strEntries;
    for (int i = 0; i < nCount; ++i)
    {
        strEntries += "<DirectoryEntry><Name>" + PersonName(i) + "</Name><Telephone>" + Number(i) +
                      "</Telephone><Telephone>" + Extension(i) + "</Telephone></DirectoryEntry>\n";
    }
    return "<XIPPhoneDirectory>\n" + strEntries + "</XIPPhoneDirectory>\n";
}

void WriteInto(const std::string& strHostFolder)
{
    for (int i = 0; i < ACCOUNTS; ++i)
        WriteFile(strHostFolder, "/config/user/voip/sipAccount" + std::to_string(i) + ".cfg", Account(i));
    WriteFile(strHostFolder, "/config/data/contact_list.xml", ContactFile(CONTACTS));
    WriteFile(strHostFolder, "/config/data/call_data.xml", CallLog());
    WriteFile(strHostFolder, "/config/data/linekey.xml", LineKeys());
    WriteFile(strHostFolder, "/config/data/memkey.xml", MemoryKeys());
    for (int i = 0; i < EXPANSION_MODULES; ++i)
    {
        // The numbering goes on after the 27 + 3 keys of the phone itself: module 0 starts at 30
        // and module 5 ends at 269.
        WriteFile(strHostFolder, "/config/data/expkey" + std::to_string(i) + ".xml",
                  KeyFile(WatchingKeys(LINE_KEYS + MEMORY_KEYS + i * KEYS_PER_MODULE, KEYS_PER_MODULE)));
    }
}

} // namespace FullPhone
