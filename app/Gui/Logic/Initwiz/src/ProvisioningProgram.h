#pragma once

/// Whether the provisioning program's thread takes messages.
bool IsProvisioningRunning();

/// Starts the program in the background and blocks until its thread is there. False when it does not come in time.
bool StartProvisioning();
