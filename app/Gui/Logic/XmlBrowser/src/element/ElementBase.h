#pragma once

#include "parse/ParseData.h"

#include <pushpages/PageActions.h>

#include <memory>

/// A parsed page and what it does. One that derives from this class alone does all its work in AfterCreate() and is
/// deleted straight after.
class CElementBase
{
public:
    explicit CElementBase(std::unique_ptr<XMLParseData> pData);
    virtual ~CElementBase() = default;

    /// Above 0, and never used for another element.
    int GetID() const { return m_nId; }
    XML_ELEMENT_TYPE GetType() const { return m_pData->type; }
    size_t GetFileBytes() const { return m_pData->fileBytes; }
    void* GetData();

    /// Takes the tip away and beeps if the page asks for it.
    virtual void AfterCreate();

protected:
    bool IsNeedPlayBeep() const;

    /// The record must be the one of the element's type.
    template <class Data>
    Data& _GetXData() const
    {
        return std::get<Data>(m_pData->data);
    }

private:
    const int m_nId;
    const std::unique_ptr<XMLParseData> m_pData;
};

/// A page that is shown. It lives on the element manager's stack.
class CElementHaveUIBase : public CElementBase
{
public:
    using CElementBase::CElementBase;

    virtual void BeforeDestroy() {}
    /// True when the action was taken; `bRedraw` then asks for a redraw. The element may be gone afterwards.
    virtual bool OnAction(XB_ACTION_TYPE eAction, void* pData, bool& bRedraw);

protected:
    /// The item that the screens last reported; -1 before that.
    int GetFocus() const { return m_nFocus; }

    /// Opens an HTTP or HTTPS URL as a page, and shows a tip for anything else.
    static void ProcessLegalURL(const std::string& strUrl);
    static bool IsHttpURL(const std::string& strUrl) { return strUrl.starts_with("http"); }
    /// The selection is the server's own text and goes back to it unescaped.
    static void AddSelectionToURI(std::string& strUri, const std::string& strSelection);
    static char NextQuerySeparator(const std::string& strUri) { return strUri.find('?') == strUri.npos ? '?' : '&'; }

    /// Null when the index is out of range.
    template <class Item>
    static const Item* ItemAt(const std::vector<Item>& items, int nIndex)
    {
        return nIndex >= 0 && static_cast<size_t>(nIndex) < items.size() ? &items[nIndex] : nullptr;
    }

private:
    int m_nFocus = -1;
};
