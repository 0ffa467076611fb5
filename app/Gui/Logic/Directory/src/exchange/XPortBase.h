#pragma once

#include <contacts/ContactGeneralModel.h>
#include <sundry/PathHider.h>

#include <pugixml.hpp>

namespace NS_DIRECTORY
{

/// What all imports share. The model is touched only once the file has been read and found to be of the reader's
/// format, and is saved once at the end.
class CXPortBase
{
public:
    virtual ~CXPortBase() = default;

    /// Both give an XPORT_RESULT.
    int Import(const std::string& strPath, bool bKeepContacts, bool bKeepGroups, bool bCheckCapacity);
    int Export(const std::string& strPath) const;

protected:
    /// Whether the document has this format's root. Logs it if not.
    virtual bool Accepts(const pugi::xml_document& document, const std::string& strPath) const = 0;
    virtual void Import(const pugi::xml_document& document) = 0;

    /// The new group's id, or that of "All Contacts" when it is refused.
    int AddGroup(const std::string& strName, const std::string& strRing);
    /// Makes the group if there is none of exactly that name.
    int GroupIdFor(const std::string& strName);
    /// A contact that the model refuses is skipped.
    void AddContact(int nGroupId, const ContactGeneralItemData& data);

    static std::string RealPath(std::string strAlias, PHFileType eType);

private:
    void BeforeImport(bool bKeepContacts, bool bKeepGroups);
    /// False if the files could not be written.
    bool AfterImport();

    CContactGeneralModel& m_model = *CContactGeneralModel::GetInstance();
};

} // namespace NS_DIRECTORY
