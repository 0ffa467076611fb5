#pragma once

#include <string>

/// The phone's own hardware. Safe on any thread.

int dev_phone_type();
int dev_special_id();

/// The model name.
std::string dev_get_hardware_type();
std::string dev_get_hardware_version();
std::string str_dev_get_hardware_version();

/// One bit for each lamp.
void dev_set_led_status(int nLedStatus);

/// From 0, dark, to 100.
void dev_set_backlight_level(int nLevel);

/// Switches the watchdog on, or keeps it quiet, for this interval.
void feed_watch_dog(int nInterval);
void close_watch_dog();

/// The kind of reboot that the phone itself asks for.
inline constexpr int REBOOT_NORMAL = 1;

/// Asks the board to restart the phone, and returns. The host is never rebooted.
void sysreboot(int nKind);
