#pragma once

#include <pushpages/PageActions.h>
#include <viewcore/BaseDialog.h>

class CXMLBrowserUIFrame;

inline constexpr char DLG_XML_BROWSER[] = "CDlgXMLBrowser";

/// The one dialog that shows every page. The page frame does the showing; the dialog adds the soft-key bar and, while
/// it is on top, a look at each key before the call logic gets it.
class CDlgXMLBrowser : public CBaseDialog
{
    Q_OBJECT

public:
    CDlgXMLBrowser();

    static CBaseDialog* CreateInstance() { return new CDlgXMLBrowser; }
    /// Null while the browser is closed.
    static CDlgXMLBrowser* Find();

    /// Takes an XMLLogicToUIData, for the window type.
    void SetData(void* pData) override;
    void UpdateUI(const XMLLogicToUIData& page);

    void Init() override;
    void Uninit() override;
    void OnRecycle() override;
    bool IsShowSoftkey() override { return m_nWindowType == WND_TYPE_XML_BROWSER; }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    /// A soft key travels through the bar as "<type>_<URI>", without its label.
    static std::string ToUISoftkeyAction(const SoftkeyParam& softkey);
    static SoftkeyParam ToLogicSoftkeyAction(const std::string& strAction);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private slots:
    void OnXBFrameQuit();
    void UpdateSoftkey();
    void OnSoftKeyAction(qSoftButton* pButton);

private:
    static bool XMLKeypadHookCallbackFun(int iKey, bool bPressed);

    CXMLBrowserUIFrame* const m_pFrame;
};
