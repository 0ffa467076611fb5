/*
 * Builds page XML as strings, stands spies before the phone's services and runs a phone with two
 * accounts for the tests to push pages at. Push writes a page to a file, posts the message that
 * announces it and settles; Execute wraps URIs in such a page. The outcome is then read from the
 * top dialog's widgets, from the recorded actions or from the spied calls. Both records are
 * globals outside the fixture, and TakeActions and TakeCalls empty them as they read.
 */
#include "BrowserFixture.h"

#include <testsupport/BuildTree.h>

#include <audiopath/Voice.h>
#include <callcore/TalkLogic.h>
#include <contactsview/DirectoryUI.h>
#include <keypanel/DssKeyApi.h>
#include <misc/Text.h>
#include <protocol/SystemMessages.h>
#include <pushpagesview/XmlBrowserUI.h>

#include <QBuffer>
#include <QFile>

// Each entry repeats the function's signature and then the argument names to pass on, so both
// lists must follow the real declaration. Calls are recorded as text, such as "dsskey_LightCtrl(0,
// 0)".
SPY_ON(void, voice_PlayTone, (TONE_TYPE e, int nMs, CHANNEL_MODE eMode, int nFlag), (e, nMs, eMode, nFlag))
SPY_ON(void, inputHook_SendKey, (int iKey, bool bPressed), (iKey, bPressed))
SPY_ON(bool, talkLogic_CallOut, (const std::string& a, const std::string& b, int n, const CallOut_Param* p),
       (a, b, n, p))
SPY_ON(bool, dsskey_OnDssKeyClick, (DSSKEYINFO key), (key))
SPY_ON(void, dsskey_LightCtrl, (int nKey, int nLight), (nKey, nLight))
SPY_ON(void, dsskey_EXPLightCtrl, (int nModule, int nKey, int nLight), (nModule, nKey, nLight))
SPY_ON(bool, DM_EnterRemoteDir, (int n, bool a, bool b), (n, a, b))
SPY_ON(void, XmlBrowserUI_ShowMessage, (XB_TIP_TYPE eTip, unsigned uMs), (eTip, uMs))
SPY_ON(void, xmlbrowser_CancelDownload, (), ())

namespace
{

Strings g_actions;

// The type behind pData depends on the action and on the page on top: a submit from an input
// screen carries XBInputValues, other actions that get this far an int. A form's submit reads "111
// 0:d1 1:d2", a choice "110 1", and null data leaves the number alone.
std::string DescribeAction(XB_ACTION_TYPE eAction, const void* pData)
{
    XMLLogicToUIData top;
    const bool bForm = xmlbrowser_GetData(top) && top.type == XET_INPUT_SCREEN;

    std::string strText = std::to_string(eAction);
    // These two actions return before the cast below, so their data is never read as an int.
    if (pData == nullptr || eAction == XB_ACTION_OTHER_SOFTKEY || eAction == XB_ACTION_RUN_URI)
        return strText;
    if (eAction != XB_ACTION_SUBMIT || !bForm)
        return strText + " " + std::to_string(*static_cast<const int*>(pData));

    for (const auto& [nField, strValue] : *static_cast<const XBInputValues*>(pData))
        strText += " " + std::to_string(nField) + ":" + strValue;
    return strText;
}

} // namespace

// Written out rather than made with SPY_ON because pData has to be described by its action.
bool xmlbrowser_OnAction(int nElementId, XB_ACTION_TYPE eAction, void* pData)
{
    // Described before the call is forwarded: the action may change the page on top, which decides
    // how pData is read.
    g_actions.push_back(DescribeAction(eAction, pData));
    return Spy::Forwarder("xmlbrowser_OnAction", &xmlbrowser_OnAction)(nElementId, eAction, pData);
}

std::string Tag(const std::string& strName, const std::string& strContent, const std::string& strAttributes)
{
    // Nothing is escaped, so tags can be nested as content; text with markup of its own needs
    // CDATA from the caller.
    return "<" + strName + (strAttributes.empty() ? "" : " ") + strAttributes + ">" + strContent + "</" + strName + ">";
}

std::string Page(const std::string& strKind, const std::string& strContent, const std::string& strAttributes)
{
    return Tag("ZenvoroIPPhone" + strKind, strContent, strAttributes);
}

std::string TextPage(const std::string& strText, const std::string& strAttributes)
{
    return Page("TextScreen", Tag("Text", strText), strAttributes);
}

std::string Item(const std::string& strPrompt, const std::string& strMore)
{
    return Tag("MenuItem", Tag("Prompt", strPrompt) + strMore);
}

std::string Field(const std::string& strParameter, const std::string& strAttributes, const std::string& strMore)
{
    // strMore goes first, so a Prompt passed in it precedes the one made from strParameter.
    return Tag("InputField", strMore + Tag("Prompt", strParameter) + Tag("Parameter", strParameter), strAttributes);
}

std::string SoftKey(const std::string& strIndex, const std::string& strLabel, const std::string& strUri)
{
    return Tag("SoftKey", Tag("Label", strLabel) + Tag("URI", strUri), "index='" + strIndex + "'");
}

std::string Repeat(const std::string& strText, int nTimes)
{
    std::string strAll;
    while (nTimes-- > 0)
        strAll += strText;
    return strAll;
}

std::string Numbered(const std::string& strText, int nTimes)
{
    std::string strAll;
    // Counts from 1, so a text "5%" taken twice gives "5152"; a count below 1 gives an empty
    // string.
    for (int n = 1; n <= nTimes; ++n)
        strAll += CommonAPI_TranslateString(strText, "%", std::to_string(n));
    return strAll;
}

std::string Picture(int nWidth, int nHeight, const char* pszFormat)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the fill also keeps the bytes the same from run to
    // run.
    image.fill(Qt::red);
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, pszFormat));
    return buffer.data().toStdString();
}

void BrowserFixture::SetUp()
{
    // Put in front, so that programs in this folder win over system ones of the same name, and set
    // before StartPhone so that the phone runs with it.
    qputenv("PATH", QByteArray::fromStdString(ProgramPath("")) + ":" + qgetenv("PATH"));
    AddAccount(0, "100");
    AddAccount(1, "101");
    StartPhone();
    // Drops the calls made while starting, so that a test sees only what it causes itself.
    Spy::Clear();
}

void BrowserFixture::Settle(int nDeadlineMs)
{
    EXPECT_TRUE(WaitForWorkers(nDeadlineMs));
    Advance(1);
}

void BrowserFixture::Push(const std::string& strPage)
{
    // The message carries no page, so the file must be written before it is posted.
    Root().Write(PUSHED_PAGE_FILE, strPage);
    Post(PHONE_MSG_PUSH_XML);
    Settle();
}

void BrowserFixture::Execute(const Strings& uris)
{
    std::string strItems;
    // The URI stands in single quotes unescaped, so it must not contain one.
    for (const std::string& strUri : uris)
        strItems += Tag("ExecuteItem", "", "URI='" + strUri + "'");
    Push(Page("Execute", strItems, "Beep='no'"));
}

std::string BrowserFixture::ServeSample(const std::string& strName)
{
    QFile file(QString::fromStdString(SourcePath("sim/pages/" + strName)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << strName;
    const std::string strContent =
        CommonAPI_TranslateString(file.readAll().toStdString(), "http://127.0.0.1:8080", m_server.Url());
    m_server.Serve("/" + strName, strContent);
    return strContent;
}

XMLLogicToUIData BrowserFixture::Top()
{
    XMLLogicToUIData top;
    xmlbrowser_GetData(top);
    return top;
}

bool BrowserFixture::Act(XB_ACTION_TYPE eAction, int nItem)
{
    // The data is an int that lives only for this call. A submit must not be sent this way while
    // an input screen is on top, since its data would be read as XBInputValues.
    const bool bTaken = xmlbrowser_OnAction(Top().elementId, eAction, &nItem);
    Settle();
    return bTaken;
}

Strings BrowserFixture::TakeActions()
{
    return std::exchange(g_actions, {});
}

Strings BrowserFixture::TakeCalls(const std::string& strPrefix)
{
    Strings calls = Spy::Calls(strPrefix);
    // Empties the whole record, so calls that don't match strPrefix are lost too; Spy::Calls looks
    // without clearing.
    Spy::Clear();
    return calls;
}

QLabel* BrowserFixture::Label(const std::string& strText)
{
    for (QLabel* pLabel : Widgets<QLabel>())
    {
        if (pLabel->text().toStdString() == strText)
            return pLabel;
    }
    return nullptr;
}

QRect BrowserFixture::OnScreen(const QWidget* pWidget)
{
    // The position is relative to the widget's own window; null gives an empty rectangle, so a
    // missing label can be passed straight in.
    return pWidget != nullptr ? QRect(pWidget->mapTo(pWidget->window(), QPoint()), pWidget->size()) : QRect();
}
