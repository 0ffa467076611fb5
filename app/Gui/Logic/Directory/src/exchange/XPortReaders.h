// The three formats that can be imported; <misc/ContactFile.h> tells them apart. None carries favourites over.
#pragma once

#include "exchange/XPortBase.h"

namespace NS_DIRECTORY
{

/// The phone's own export.
class CXPortSigma final : public CXPortBase
{
private:
    bool Accepts(const pugi::xml_document& document, const std::string& strPath) const override;
    void Import(const pugi::xml_document& document) override;
    void MyImportGroup(pugi::xml_node groups);
    void MyImportContact(pugi::xml_node contacts);
};

/// The earlier firmware's export.
class CXPortKappa final : public CXPortBase
{
private:
    bool Accepts(const pugi::xml_document& document, const std::string& strPath) const override;
    void Import(const pugi::xml_document& document) override;
    void MyImportContacct(pugi::xml_node group, int nGroupId);
};

/// The export of the Pemra phones.
class CXPortPemra final : public CXPortBase
{
private:
    bool Accepts(const pugi::xml_document& document, const std::string& strPath) const override;
    void Import(const pugi::xml_document& document) override;
    void MyImportGroup(pugi::xml_node root);
    void MyImportContact(pugi::xml_node root);
};

} // namespace NS_DIRECTORY
