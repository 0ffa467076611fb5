#include <firstboot/ZeroApi.h>

void zero_Enter(bool) {}
