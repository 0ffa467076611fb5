#include <workers/ChObject.h>

#include "WorkersLog.h"

#include <KVALib/_chTrace.h>

#include <cinttypes>

namespace NS_TA
{

chObject::~chObject()
{
    KVA_CHECK(m_nReferCount == 0);
}

int chObject::AddRef()
{
    return ++m_nReferCount;
}

int chObject::Release()
{
    const auto uAddress = reinterpret_cast<uintptr_t>(this);
    // Unless the count reaches 0 here, another thread may delete the object from now on.
    const int nCount = --m_nReferCount;
    if (nCount != 0 || !m_bCreated)
    {
        TA_INFO("chObject, try to release 0x%" PRIxPTR ", refer count is %d\n", uAddress, nCount);
        return nCount;
    }

    TA_INFO("chObject, delete object 0x%" PRIxPTR "\n", uAddress);
    delete this;
    return 0;
}

} // namespace NS_TA
