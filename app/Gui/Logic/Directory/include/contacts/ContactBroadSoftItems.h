// The entries that the hosted directory holds, one class for each kind of directory.
#pragma once

#include <contacts/ContactBroadSoftData.h>

namespace NS_DIRECTORY
{

class ContactBroadSoftItemBase
{
public:
    ContactBroadSoftItemBase() = default;
    ContactBroadSoftItemBase(const ContactBroadSoftItemBase&) = default;
    ContactBroadSoftItemBase& operator=(const ContactBroadSoftItemBase&) = default;
    virtual ~ContactBroadSoftItemBase() = default;

    int GetType() const { return m_nType; }

protected:
    explicit ContactBroadSoftItemBase(int nType) : m_nType(nType) {}

private:
    int m_nType = BST_ITEM_NONE;
};

/// A line of a phone list.
struct BroadSoftListing
{
    std::string strName;
    std::string strNumber;
};

/// What the server tells of each of its users.
struct BroadSoftUser
{
    std::string strLastName;
    std::string strFirstName;
    std::string strUserId;
    std::string strExtension;
    std::string strNumber;
    std::string strMobile;
    std::string strEmailAddress;
};

/// A user as the group and enterprise directories list them.
struct BroadSoftColleague : BroadSoftUser
{
    std::string strGroupId;
    std::string strYahooId;
    std::string strPaper;
    std::string strTitle;
    std::string strLocation;
    std::string strAddressLine1;
    std::string strAddressLine2;
    std::string strCity;
    std::string strState;
    std::string strZip;
    std::string strSpare; ///< no server fills it
    std::string strDepartment;
};

/// A user as a custom directory lists them.
struct BroadSoftCustomUser : BroadSoftUser
{
    std::string strName;
    std::string strImpId;
};

template <BroadSoftItemType Type, class Texts>
struct ContactBroadSoftItem : ContactBroadSoftItemBase, Texts
{
    static constexpr BroadSoftItemType kType = Type;

    ContactBroadSoftItem() : ContactBroadSoftItemBase(Type) {}
    void Reset() { static_cast<Texts&>(*this) = {}; }
};

using ContactBroadSoftGroup = ContactBroadSoftItem<BST_ITEM_GROUP, BroadSoftColleague>;
using ContactBroadSoftPersonal = ContactBroadSoftItem<BST_ITEM_PERSONAL, BroadSoftListing>;
using ContactBroadSoftCommon = ContactBroadSoftItem<BST_ITEM_COMMON, BroadSoftListing>;
using ContactBroadSoftEnterprise = ContactBroadSoftItem<BST_ITEM_ENTERPRISE, BroadSoftColleague>;
using ContactBroadSoftCustom = ContactBroadSoftItem<BST_ITEM_CUSTOM, BroadSoftCustomUser>;

/// Casts an entry down, const or not. Null for null and for an entry of another kind.
template <class Item>
struct BroadSoftItemCast
{
    const Item* operator()(const ContactBroadSoftItemBase* pBase) const
    {
        return pBase != nullptr && pBase->GetType() == Item::kType ? static_cast<const Item*>(pBase) : nullptr;
    }
    Item* operator()(ContactBroadSoftItemBase* pBase) const
    {
        return pBase != nullptr && pBase->GetType() == Item::kType ? static_cast<Item*>(pBase) : nullptr;
    }
};

inline constexpr BroadSoftItemCast<ContactBroadSoftGroup> Base2Group;
inline constexpr BroadSoftItemCast<ContactBroadSoftPersonal> Base2Personal;
inline constexpr BroadSoftItemCast<ContactBroadSoftCommon> Base2Common;
inline constexpr BroadSoftItemCast<ContactBroadSoftEnterprise> Base2Enterprise;
inline constexpr BroadSoftItemCast<ContactBroadSoftCustom> Base2Custom;

} // namespace NS_DIRECTORY
