#pragma once

#include <string>
#include <vector>

class CBaseDialog;
class CMainWnd;

/// The dialogs that exist and the order of those that are open. Their callbacks may call back into it, so every
/// operation changes the lists first and tells the dialogs afterwards.
class CWindowStack
{
public:
    static CWindowStack& Instance();

    void SetMainWnd(CMainWnd* pMainWnd);
    CMainWnd* GetMainWnd() const { return m_pMainWnd; }

    CBaseDialog* Adopt(CBaseDialog* pDialog, const std::string& strName);
    CBaseDialog* Find(const std::string& strName) const;
    CBaseDialog* Top() const { return m_vecOpen.empty() ? nullptr : m_vecOpen.back(); }
    const std::vector<CBaseDialog*>& GetOpen() const { return m_vecOpen; }

    void Raise(CBaseDialog* pDialog);
    void Close(std::vector<CBaseDialog*> vecDialogs, bool bReturnToIdle);
    void DeleteAll();

private:
    struct Entry
    {
        CBaseDialog* pDialog;
        std::string strName;
    };

    bool Owns(const CBaseDialog* pDialog) const;
    void ActivateTop();

    CMainWnd* m_pMainWnd = nullptr;
    std::vector<Entry> m_vecOwned;
    std::vector<CBaseDialog*> m_vecOpen; ///< the top one last
    CBaseDialog* m_pActive = nullptr;    ///< between its Init and its Uninit
};
