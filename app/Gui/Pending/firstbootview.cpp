#include <firstbootview/InitwizUI.h>

void Initwiz_RegisterDlgClass() {}
