#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace fetch
{

/// The authorities in a folder and its sub-folders. Parsing a whole system bundle can take a phone seconds, so the
/// store is kept, and shared between threads, for as long as the files stay the same.
std::shared_ptr<X509_STORE> TrustStoreOf(const std::string& strFolder);

} // namespace fetch
