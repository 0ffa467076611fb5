#pragma once

#include <phonesupport/PhoneFixture.h>
#include <phonesupport/Spy.h>
#include <testsupport/HttpServer.h>

#include <kva/DeviceFiles.h>
#include <pushpages/PageActions.h>
#include <pushpages/XmlBrowserApi.h>
#include <viewcore/BaseDialog.h>
#include <windowmgr/UIManager.h>

using namespace testing;
using Strings = std::vector<std::string>;

inline constexpr char BROWSER[] = "CDlgXMLBrowser";
inline constexpr char IDLE[] = "CDlgIdleScreen";

std::string Tag(const std::string& strName, const std::string& strContent, const std::string& strAttributes = "");
/// A whole page: Page("TextMenu", ...).
std::string Page(const std::string& strKind, const std::string& strContent, const std::string& strAttributes = "");
std::string TextPage(const std::string& strText, const std::string& strAttributes = "");
std::string Item(const std::string& strPrompt, const std::string& strMore = "");
std::string Field(const std::string& strParameter, const std::string& strAttributes = "",
                  const std::string& strMore = "");
std::string SoftKey(const std::string& strIndex, const std::string& strLabel, const std::string& strUri);
std::string Repeat(const std::string& strText, int nTimes);
/// With each '%' replaced by 1, 2, ...
std::string Numbered(const std::string& strText, int nTimes);
/// The bytes of a plain red picture.
std::string Picture(int nWidth, int nHeight, const char* pszFormat = "PNG");

/// The whole phone with two accounts, and a web server for its pages.
class BrowserFixture : public PhoneFixture
{
protected:
    void SetUp() override;

    /// Waits for all loads, and for the box that the last of them may have asked for.
    void Settle(int nDeadlineMs = DEFAULT_DEADLINE_MS);
    void Push(const std::string& strPage);
    /// Pushes a silent Execute page.
    void Execute(const Strings& uris);
    /// Serves a file of sim/pages, its links pointing to this test's server, and gives its content.
    std::string ServeSample(const std::string& strName);

    XMLLogicToUIData Top();
    template <class Data>
    const Data& TopData()
    {
        static const Data NONE;
        const XMLLogicToUIData top = Top();
        EXPECT_NE(top.data, nullptr) << "no page is open";
        return top.data != nullptr ? *static_cast<const Data*>(top.data) : NONE;
    }
    bool Act(XB_ACTION_TYPE eAction, int nItem = 0);

    /// What the screens sent to the logic since the last call, as "110 1" or "100".
    Strings TakeActions();
    /// The spied calls since the last call.
    Strings TakeCalls(const std::string& strPrefix);

    /// The visible widgets of the top dialog, in the order of their making.
    template <class Widget>
    std::vector<Widget*> Widgets()
    {
        Pump();
        std::vector<Widget*> vecWidgets;
        for (Widget* pWidget : UIManager_GetTopWindow()->findChildren<Widget*>())
        {
            if (pWidget->isVisible())
                vecWidgets.push_back(pWidget);
        }
        return vecWidgets;
    }
    /// Null when no label shows that text.
    QLabel* Label(const std::string& strText);
    static QRect OnScreen(const QWidget* pWidget);

    HttpServer m_server;
};
