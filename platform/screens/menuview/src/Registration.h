#pragma once

void RegisterMenuPages();
void RegisterAccessPages();
void RegisterHelpPage();
void RegisterDoorPhonePage();
void RegisterHotDeskPage();
void RegisterCallCenterPages();
