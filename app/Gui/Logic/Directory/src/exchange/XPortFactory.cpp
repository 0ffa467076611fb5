#include "exchange/XPortFactory.h"

#include "ContactsLog.h"
#include "exchange/XPortReaders.h"
#include "local/ContactFiles.h"

#include <misc/ContactFile.h>
#include <misc/Text.h>

namespace NS_DIRECTORY
{
namespace
{

std::string PathOrExchangeFile(const char* pszPath)
{
    return TextOrEmpty(pszPath).empty() ? ContactDataPath("contact_xported.xml") : pszPath;
}

std::unique_ptr<CXPortBase> CreateReader(ContactFileType eType)
{
    switch (eType)
    {
    case CFT_PEMRA:
        return std::make_unique<CXPortPemra>();
    case CFT_KAPPA:
        return std::make_unique<CXPortKappa>();
    case CFT_SIGMA:
        return std::make_unique<CXPortSigma>();
    case CFT_UNKNOWN:
        break;
    }
    return nullptr;
}

} // namespace

int XPortFactory::ImportByPath(const char* pszPath, bool bKeepContacts, bool bKeepGroups, bool bCheckCapacity)
{
    const std::string strPath = PathOrExchangeFile(pszPath);
    const std::unique_ptr<CXPortBase> pReader = CreateReader(CommonAPI_ParseContactFileType(strPath.c_str()));
    if (pReader == nullptr)
    {
        CONTACTS_WARN("Local contact: [%s] is no contact file\n", strPath.c_str());
        return XPORT_FAILED;
    }
    return pReader->Import(strPath, bKeepContacts, bKeepGroups, bCheckCapacity);
}

int XPortFactory::ExportToPath(const char* pszPath)
{
    return CXPortSigma().Export(PathOrExchangeFile(pszPath));
}

} // namespace NS_DIRECTORY
