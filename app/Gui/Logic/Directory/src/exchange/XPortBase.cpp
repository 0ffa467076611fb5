#include "exchange/XPortBase.h"

#include "exchange/XPortFactory.h"
#include "local/ContactRecords.h"
#include "local/RIdGenerator.h"

#include <misc/ContactFile.h>
#include <misc/XmlFile.h>

namespace NS_DIRECTORY
{

int CXPortBase::Import(const std::string& strPath, bool bKeepContacts, bool bKeepGroups, bool bCheckCapacity)
{
    if (bCheckCapacity)
    {
        const ContactImportVerdict eVerdict = CommonAPI_CanContactFileImported(
            strPath.c_str(), m_model.GetMaxGroupCount(), m_model.GetMaxContactCount(), m_model.GetMaxBlackCount());
        if (eVerdict != CIV_ACCEPTED)
            return eVerdict;
    }

    pugi::xml_document document;
    LoadXmlFile(document, strPath);
    if (!Accepts(document, strPath))
        return XPORT_FAILED;

    BeforeImport(bKeepContacts, bKeepGroups);
    Import(document);
    return AfterImport() ? XPORT_DONE : XPORT_FAILED;
}

int CXPortBase::Export(const std::string& strPath) const
{
    return m_model.ExportContactAndGroup(strPath) ? XPORT_DONE : XPORT_FAILED;
}

void CXPortBase::BeforeImport(bool bKeepContacts, bool bKeepGroups)
{
    if (!bKeepContacts)
        m_model.MyClearContactList();
    if (!bKeepGroups)
    {
        m_model.MyClearGroupList();
        m_model.MyCreateDefaultGroup();
    }
}

bool CXPortBase::AfterImport()
{
    m_model.MySetGroupDirty(true);
    m_model.MySetContactDirty(true);
    return !m_model.MyGetGroupDirty() && !m_model.MyGetContactDirty();
}

int CXPortBase::AddGroup(const std::string& strName, const std::string& strRing)
{
    const int nGroupId = m_model.m_pIdGenerator->GenId();
    if (nGroupId < 0 || m_model.MyInsertGroup({nGroupId, strName, RealPath(strRing, PH_RING)}, false) == REFUSED)
        return GROUP_ID_ALL_CONTACTS;
    return nGroupId;
}

int CXPortBase::GroupIdFor(const std::string& strName)
{
    if (strName.empty())
        return GROUP_ID_ALL_CONTACTS;

    const int nGroupId = m_model.MyGName2Id(strName);
    return nGroupId != -1 ? nGroupId : AddGroup(strName, "");
}

void CXPortBase::AddContact(int nGroupId, const ContactGeneralItemData& data)
{
    m_model.MyInsertContactNoCheckGroup(MyCGID2ID(nGroupId, data, false), false);
}

std::string CXPortBase::RealPath(std::string strAlias, PHFileType eType)
{
    return CommonUnits_Hide2Real(strAlias, eType);
}

} // namespace NS_DIRECTORY
