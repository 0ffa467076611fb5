#pragma once

enum class InitialData
{
    Factory,
    Demo
};

/// Fills a new device root. An existing one keeps its data and only gains the firmware files that it lacks.
/// Says why on standard error when it fails.
bool PrepareDeviceRoot(InitialData data);
