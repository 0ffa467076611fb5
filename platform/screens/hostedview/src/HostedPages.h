#pragma once

// Each opens one service's page for an account that has a hosted server.

void OpenCallerIdForm(int nLineID);
void OpenAnonymousRejectionForm(int nLineID);
void OpenRemoteOfficeForm(int nLineID);
void OpenMobilityForm(int nLineID);
void OpenNightForwardForm(int nLineID);
void OpenSimultaneousRingForm(int nLineID);
void OpenAnywhereList(int nLineID);
