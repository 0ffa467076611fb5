#include <powerlamp/PowerLed.h>

void powerled_Init() {}
