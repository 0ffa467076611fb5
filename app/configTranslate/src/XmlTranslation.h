#pragma once

/// Converts the data files in /config/data from the older Kapix layout to the current Sigma one.
void TranslateXmlFiles();

// One conversion each. When the old file is missing or unreadable the result is false and no new file is touched.

bool ContactKapixToSigma(const char* pszOldPath, const char* pszContactPath, const char* pszGroupPath);
bool DialPlanKapixToSigma(const char* pszOldPath, const char* pszNewPath);
bool DialNowKapixToSigma(const char* pszOldPath, const char* pszNewPath);
bool DSSKeyKapixToSigma(const char* pszOldPath, const char* pszNewPath);
bool DoorPhoneKapixToSigma(const char* pszOldPath, const char* pszNewPath);
bool RemoteBookKapixToSigma(const char* pszOldPath, const char* pszNewPath);
