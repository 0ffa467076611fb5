#include <holdbay/CallParkApi.h>

void callPark_Init() {}

void callPark_CallPark(int, const chString&, const chString&, int) {}

void callPark_GroupCallPark(int, const chString&, int) {}

void callPark_RetrieveCallPark(const chString&, int) {}
