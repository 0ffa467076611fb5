/*
 * Records what the phone does to its board in one fixed-size file. Each change is a small edit
 * passed to ChangeOutputs, which reads the record, applies the edit and writes it back under a
 * folder lock; GetOutputs reads under the same lock. Apart from a reset, each edit also raises a
 * counter, so that a repeated call with the same value still shows.
 */
#include <board/BoardSimulator.h>
#include <board/Device.h>

#include <kva/DeviceFiles.h>
#include <logsink/Log.h>

#include <fcntl.h>
#include <unistd.h>

using BoardSimulator::kOutputsFile;
using BoardSimulator::Outputs;

static_assert(sizeof(Outputs) == 9 * sizeof(int32_t), "other processes read this record");

namespace
{

Outputs ReadRecord(int fd)
{
    Outputs outputs;
    // A failed read, or a short one as from a file just created, gives a zeroed record.
    return pread(fd, &outputs, sizeof(outputs), 0) == sizeof(outputs) ? outputs : Outputs();
}

/// Lamps flash several times a second, and like real registers these need not survive a power cut: no fsync.
template <class Edit>
void ChangeOutputs(Edit edit)
{
    const std::string strFolder = DeviceFiles::FolderOf(kOutputsFile);
    DeviceFiles::MakeFolders(strFolder);
    // Held from read to write: otherwise two callers could both read a count of 4 and both store
    // 5.
    const DeviceFiles::FolderLock lock(strFolder);

    const int fd = open(DeviceFiles::HostPath(kOutputsFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // After a failed open fd is -1: the read gives zeros, the write fails and the error is logged.
    Outputs outputs = ReadRecord(fd);
    edit(outputs);
    if (pwrite(fd, &outputs, sizeof(outputs), 0) != sizeof(outputs))
        app_log(LOG_MODULE_PLATFORM, APP_LOG_ERROR, "cannot write %s", kOutputsFile);
    if (fd >= 0)
        close(fd);
}

} // namespace

Outputs BoardSimulator::GetOutputs()
{
    const DeviceFiles::FolderLock lock(DeviceFiles::FolderOf(kOutputsFile));
    const int fd = open(DeviceFiles::HostPath(kOutputsFile).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};

    const Outputs outputs = ReadRecord(fd);
    close(fd);
    return outputs;
}

void BoardSimulator::ResetOutputs()
{
    // Overwrites the record with zeros, counters included; the file itself stays.
    ChangeOutputs([](Outputs& outputs) { outputs = {}; });
}

void dev_set_led_status(int nLedStatus)
{
    ChangeOutputs([nLedStatus](Outputs& outputs) {
        outputs.nLedStatus = nLedStatus;
        ++outputs.nLedWrites;
    });
}

void dev_set_backlight_level(int nLevel)
{
    ChangeOutputs([nLevel](Outputs& outputs) {
        outputs.nBacklightLevel = nLevel;
        ++outputs.nBacklightWrites;
    });
}

void feed_watch_dog(int nInterval)
{
    ChangeOutputs([nInterval](Outputs& outputs) {
        outputs.nWatchdogInterval = nInterval;
        ++outputs.nWatchdogFeeds;
    });
}

void close_watch_dog()
{
    ChangeOutputs([](Outputs& outputs) {
        // Only the interval is cleared; the count of feeds stays.
        outputs.nWatchdogInterval = 0;
        ++outputs.nWatchdogCloses;
    });
}

void sysreboot(int nKind)
{
    app_log(LOG_MODULE_PLATFORM, APP_LOG_NOTICE, "reboot requested, kind %d", nKind);
    ChangeOutputs([nKind](Outputs& outputs) {
        outputs.nLastRebootKind = nKind;
        ++outputs.nRebootRequests;
    });
}
