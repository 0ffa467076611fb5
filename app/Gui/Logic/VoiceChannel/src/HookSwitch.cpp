#include "HookSwitch.h"

#include "VoiceLog.h"

#include <kva/DeviceFiles.h>

#include <climits>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace
{

constexpr char KEYPAD_DEVICE[] = "/dev/keypad0";
/// The handset holds this key down while it rests.
constexpr int HOOK_KEY_CODE = 89;

} // namespace

bool IsHandsetOffHook()
{
    const int fd = open(DeviceFiles::HostPath(KEYPAD_DEVICE).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
    {
        VOICE_WARNING("VoiceManager", ("Fail Open Keyboad Device(" + std::string(KEYPAD_DEVICE) + ")").c_str());
        return false;
    }

    uint8_t keysDown[256] = {};
    const bool bRead = ioctl(fd, EVIOCGKEY(sizeof(keysDown)), keysDown) >= 0;
    close(fd);
    return bRead && (keysDown[HOOK_KEY_CODE / CHAR_BIT] & (1 << HOOK_KEY_CODE % CHAR_BIT)) == 0;
}
