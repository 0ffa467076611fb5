#pragma once

#include <KVALib/_chTrace.h>

#include <cstddef>
#include <string_view>

namespace KVA_BaseHelper
{

/// A device file mapped into memory, private to the phone's user. A new one is all zeros.
class chMapFile
{
public:
    chMapFile(std::string_view path, size_t nSize);
    ~chMapFile();
    chMapFile(const chMapFile&) = delete;
    chMapFile& operator=(const chMapFile&) = delete;

    /// Null when the file could not be mapped.
    void* Address() const { return m_pAddress; }

private:
    void* m_pAddress = nullptr;
    const size_t m_nSize;
};

/// An object that all processes naming the same file share. It is never constructed, so all zeros must be a valid
/// state. Unless it consists of atomics, guard it with a chMutex.
template <class Shared>
class ipcObjectFrame
{
public:
    explicit ipcObjectFrame(std::string_view path)
        : m_file(path, sizeof(Shared)), m_pIPCObject(static_cast<Shared*>(m_file.Address()))
    {
    }

    /// Null, with a trace, when the file could not be mapped.
    Shared* getObject() const { return KVA_CHECK(m_pIPCObject != NULL) ? m_pIPCObject : nullptr; }

private:
    chMapFile m_file;
    Shared* const m_pIPCObject;
};

} // namespace KVA_BaseHelper
