#pragma once

/// From here on the power lamp signals ringing calls and waiting messages. GUI thread only.
void powerled_Init();
