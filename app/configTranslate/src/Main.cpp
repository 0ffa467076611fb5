// cfgmigrate: brings a configuration that an older firmware wrote into the current layout.
#include "IniTranslation.h"
#include "MigrateLog.h"
#include "PasswordState.h"
#include "XmlTranslation.h"

#include <kva/DeviceFiles.h>

#include <string>

/// The exit status is always 0: a failed step is logged, and must not stop the script that boots the phone.
int main(int argc, char* argv[])
{
    app_log_set_levels((std::to_string(LOG_MODULE_CFGMIGRATE) + "=" + std::to_string(APP_LOG_INFO)).c_str());
    if (argc < 2)
    {
        MIGRATE_INFO("Usage: \n#%s [all|dev|pwd]\n", argv[0]);
        return 0;
    }

    // A root that is not there is a mistyped one; the steps would make it anew, with a settings file of their own.
    if (!DeviceFiles::IsFolder("/"))
    {
        MIGRATE_ERROR("the device root %s is no folder; PHONE_ROOT must name a phone's root",
                      DeviceFiles::Root().c_str());
        return 0;
    }
    // Nor is a folder without the phone's image, such as the build folder around a root.
    if (const std::string strReason = DeviceFiles::NoPhoneImageReason(); !strReason.empty())
    {
        MIGRATE_ERROR("%s; PHONE_ROOT must name a phone's root", strReason.c_str());
        return 0;
    }

    const std::string_view command = argv[1];
    if ((command == "all" || command == "dev") && IsTranslateEnabled())
    {
        TranslateBacklightTime();
        TranslateIniKeys();
        TranslateXmlFiles();
    }
    if (command == "all" || command == "pwd")
        SyncPasswordEncryption();
    return 0;
}
