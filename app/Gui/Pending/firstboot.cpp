#include <firstboot/ZeroApi.h>

void zero_Enter(bool) {}

void zero_EnterNextStage(const std::string&, const std::string&) {}
