// The items on the pages of a remote phone book.
#pragma once

#include <contacts/ContactRemoteData.h>

namespace NS_DIRECTORY
{

class ContactRemoteItemBase
{
public:
    virtual ~ContactRemoteItemBase() = default;
    virtual void Reset() = 0;

    int GetType() const { return m_nType; }

    std::string m_strName;

protected:
    explicit ContactRemoteItemBase(int nType) : m_nType(nType) {}
    ContactRemoteItemBase(const ContactRemoteItemBase&) = default;
    ContactRemoteItemBase& operator=(const ContactRemoteItemBase&) = default;

private:
    int m_nType;
};

/// An item that leads to another page.
template <RemoteItemType Type>
class ContactRemoteLink : public ContactRemoteItemBase
{
public:
    static constexpr RemoteItemType kType = Type;

    ContactRemoteLink() : ContactRemoteItemBase(Type) {}
    void Reset() override { *this = {}; }

    std::string m_strUrl;
};

using ContactRemoteMenu = ContactRemoteLink<REMOTE_ITEM_MENU>;
/// Opened by the key that the first character of its name stands for.
using ContactRemoteHotKey = ContactRemoteLink<REMOTE_ITEM_HOT_KEY>;
using ContactRemotePageKey = ContactRemoteLink<REMOTE_ITEM_NONE>;

/// A directory entry.
class ContactRemoteUnit : public ContactRemoteItemBase
{
public:
    static constexpr RemoteItemType kType = REMOTE_ITEM_UNIT;

    ContactRemoteUnit() : ContactRemoteItemBase(kType) {}
    void Reset() override { *this = {}; }

    std::list<std::string> m_listNumber;
};

/// Casts an item down, const or not. Null for null and for an item of another kind.
template <class Item>
struct RemoteItemCast
{
    const Item* operator()(const ContactRemoteItemBase* pBase) const
    {
        return pBase != nullptr && pBase->GetType() == Item::kType ? static_cast<const Item*>(pBase) : nullptr;
    }
    Item* operator()(ContactRemoteItemBase* pBase) const
    {
        return pBase != nullptr && pBase->GetType() == Item::kType ? static_cast<Item*>(pBase) : nullptr;
    }
};

inline constexpr RemoteItemCast<ContactRemoteMenu> Base2Menu;
inline constexpr RemoteItemCast<ContactRemoteUnit> Base2Unit;
inline constexpr RemoteItemCast<ContactRemoteHotKey> Base2HotKey;

/// Turn an item into a search hit. False when either pointer is null.
bool CRM2RSID(RemoteSearchItemData* pHit, const ContactRemoteMenu* pMenu);
bool CRU2RSID(RemoteSearchItemData* pHit, const ContactRemoteUnit* pUnit);

} // namespace NS_DIRECTORY
