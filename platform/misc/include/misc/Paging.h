#pragma once

/// Turns a request for `nCount` rows from `nIndexFrom` into the positions [*pFrom, *pTo) of a list of `nTotal` rows.
/// A count of 0 or less asks for all the rest. False, with the outputs untouched, when the first row does not exist;
/// but an empty list does have a first page, which is empty.
bool CommonAPI_GetFromAndToIndex(int* pFrom, int* pTo, int nIndexFrom, int nCount, int nTotal);
