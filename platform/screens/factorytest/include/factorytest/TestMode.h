#pragma once

// The factory test: a screen that names each key as it is pressed. GUI thread, except where stated.

void TestMode_Init();
void TestMode_TestBegin();
/// Safe on any thread.
bool TestMode_IsTestRunning();
