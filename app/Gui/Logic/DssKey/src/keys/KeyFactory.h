#pragma once

#include <keypanel/DssKey.h>

#include <memory>

/// A key of the class that serves the type, still to be initialised; null for a type that no key serves.
std::shared_ptr<CDssKey> CreateKeyOfType(DssKey_Type eType);
