#pragma once

// Shared libraries that the phone opens when they are first needed rather than at start: some, with all that they
// load in turn, cost every start more than the few calls that need them. Any thread.

/// The library that the loader knows by that name, such as "libz.so.1", or null when it cannot be opened, which is
/// logged. It stays loaded for the life of the process, so callers keep what they find in it.
void* OpenLateLibrary(const char* pszSoname);

void* FindLateSymbol(void* pLibrary, const char* pszName);

/// Sets pfnFunction to that function of an opened library; false, logged, when the library has none of that name.
template <class Function>
bool FindLateFunction(void* pLibrary, const char* pszName, Function*& pfnFunction)
{
    pfnFunction = reinterpret_cast<Function*>(FindLateSymbol(pLibrary, pszName));
    return pfnFunction != nullptr;
}
