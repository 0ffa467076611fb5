#include <factorytest/TestMode.h>

void TestMode_Init() {}
void TestMode_TestBegin() {}
bool TestMode_IsTestRunning()
{
    return false;
}
