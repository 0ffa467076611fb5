/*
 * Keeps the simulator's inputs in an ini document, with one table of sections and items that
 * serves both directions. GetInputs walks a default Inputs and fills each field from the document;
 * SetInputs walks the caller's Inputs and writes each field into it. A new field of Inputs needs
 * its line in that table, or it is neither stored nor read back.
 */
#include <board/BoardSimulator.h>

#include <kva/RegistryDocuments.h>

#include <type_traits>

namespace BoardSimulator
{
namespace
{

// Outside /config, since a factory reset changes neither the hardware nor the network around it.
constexpr char kInputsFile[] = "/board/inputs.ini";

// AddressSet is deduced as const when saving and as plain when loading, so one list serves both.
template <class AddressSet, class Visitor>
void ForEachAddress(const char* pszSection, AddressSet& addresses, Visitor visit)
{
    visit(pszSection, "Address", addresses.strAddress);
    visit(pszSection, "Netmask", addresses.strNetmask);
    visit(pszSection, "Gateway", addresses.strGateway);
    visit(pszSection, "PrimaryDns", addresses.strPrimaryDns);
    visit(pszSection, "SecondaryDns", addresses.strSecondaryDns);
}

/// Calls `visit(section, item, field)` for each field.
template <class InputSet, class Visitor>
void ForEachField(InputSet& inputs, Visitor visit)
{
    visit("Network", "CableConnected", inputs.bCableConnected);
    visit("Network", "AddressObtained", inputs.bAddressObtained);
    visit("Network", "AddressConflict", inputs.bAddressConflict);
    visit("Network", "IpMode", inputs.nIpMode);
    visit("Network", "OtherHosts", inputs.strOtherHosts);
    visit("IPv4", "Type", inputs.nIPv4Type);
    ForEachAddress("IPv4", inputs.ipv4, visit);
    visit("IPv6", "Type", inputs.nIPv6Type);
    visit("IPv6", "Prefix", inputs.strIPv6Prefix);
    ForEachAddress("IPv6", inputs.ipv6, visit);
    visit("Hardware", "Mac", inputs.strMac);
    visit("Hardware", "Model", inputs.strModel);
    visit("Hardware", "Version", inputs.strHardwareVersion);
    visit("Hardware", "PhoneType", inputs.nPhoneType);
    visit("Hardware", "SpecialId", inputs.nSpecialId);
}

// The decltype of a visitor's parameter carries a reference and perhaps const, which must go
// before the types are compared.
template <class Field>
constexpr bool kIsText = std::is_same_v<std::remove_cvref_t<Field>, std::string>;

} // namespace

Inputs GetInputs()
{
    const auto pDocument = regDocumentManager::Snapshot(kInputsFile);
    Inputs inputs;
    ForEachField(inputs, [&](const char* pszSection, const char* pszItem, auto& field) {
        // Each field still holds its default from Inputs here, and passes it as the last argument.
        if constexpr (kIsText<decltype(field)>)
            field = pDocument->GetTextValue(pszSection, pszItem, field);
        else
            field = pDocument->GetIntValue(pszSection, pszItem, field);
    });
    return inputs;
}

bool SetInputs(const Inputs& inputs)
{
    const auto edit = [&](iniDocument& document) {
        // Collected with |=, which calls the setter even when an earlier field has changed; ||
        // would skip the fields after the first change.
        bool bChanged = false;
        ForEachField(inputs, [&](const char* pszSection, const char* pszItem, const auto& field) {
            if constexpr (kIsText<decltype(field)>)
                bChanged |= document.SetTextValue(pszSection, pszItem, field);
            else
                bChanged |= document.SetIntValue(pszSection, pszItem, field);
        });
        return bChanged;
    };
    // Any outcome but Failed counts as success.
    return regDocumentManager::Update(kInputsFile, edit) != KVA_RegistryHelper::UpdateResult::Failed;
}

} // namespace BoardSimulator
