#include <phonesupport/PhoneFixture.h>

#include <keyfilter/InputHook.h>
#include <lines/LineState.h>
#include <mainframe/MainWnd.h>
#include <phoneshell/PhoneShell.h>
#include <protocol/SystemMessages.h>
#include <viewcore/BaseDialog.h>
#include <viewcore/PopupStack.h>
#include <windowmgr/UIManager.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QThread>
#include <QWindow>

namespace
{

constexpr int HOOK_SETTLE_MS = 80;
constexpr int HANDFREE_PAUSE_MS = 201;
/// More rows, choices or soft-key pages than any test steps through.
constexpr int MAX_STEPS = 200;

/// Tells whether Qt delivered anything while it lived.
struct EventWatch : QObject
{
    EventWatch() { qApp->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent*) override
    {
        bSeen = true;
        return false;
    }

    bool bSeen = false;
};

template <class Widget>
Widget* FocusedWidget()
{
    CBaseDialog* pDialog = UIManager_GetTopWindow();
    return pDialog != nullptr ? qobject_cast<Widget*>(pDialog->GetKeyWidget()) : nullptr;
}

} // namespace

PhoneFixture::PhoneFixture()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", Root().HostFolder().c_str());
    qputenv("TZ", "UTC");
    tzset();
    configParser_SetConfigInt(cfg::ForbidZeroSwitch, 1);
}

PhoneFixture::~PhoneFixture()
{
    StopPhone();
}

void PhoneFixture::AddAccount(int nAccountId, const std::string& strUser, const std::string& strServer)
{
    configParser_SetAccountInt(cfg::AccountEnable, nAccountId, 1);
    configParser_SetAccountString(cfg::AccountUserName, nAccountId, strUser);
    configParser_SetAccountString(cfg::AccountSIPServerHost, nAccountId, strServer);
    m_vecAccounts.push_back(nAccountId);
}

void PhoneFixture::ReportLineState(int nAccountId, int nState)
{
    Broadcast(BROAD_MSG_LINE_STATE, nAccountId, nState);
}

void PhoneFixture::StartPhone(std::vector<std::string> vecArguments)
{
    m_vecArguments = std::move(vecArguments);
    m_vecArguments.insert(m_vecArguments.begin(), "phoneapp");
    for (std::string& strArgument : m_vecArguments)
        m_vecArgv.push_back(strArgument.data());
    m_vecArgv.push_back(nullptr);

    const int nArguments = static_cast<int>(m_vecArguments.size());
    m_pShell =
        std::make_unique<CPhoneShell>(nArguments, m_vecArgv.data(), ReadPhoneCommandLine(nArguments, m_vecArgv.data()));
    QObject::connect(&CPopupStack::Instance(), &CPopupStack::Changed, qApp, [this] { OnBoxesChanged(); });
    Pump();
    for (const int nAccountId : m_vecAccounts)
        ReportLineState(nAccountId, LS_REGISTERED);
}

void PhoneFixture::StopPhone()
{
    if (m_pShell != nullptr && HasFailure())
        std::cerr << "The screen:\n" << Screen_Describe().ToText();
    m_pShell.reset();
}

void PhoneFixture::Press(int iKey)
{
    if (iKey == PHONE_KEY_HANDFREE)
        Advance(HANDFREE_PAUSE_MS);

    SendKey(iKey, true);
    if (iKey == PHONE_KEY_ON_HOOK)
        Advance(HOOK_SETTLE_MS);
    else if (iKey != PHONE_KEY_OFF_HOOK)
        SendKey(iKey, false);
}

void PhoneFixture::SendKey(int iKey, bool bPressed)
{
    inputHook_SendUserKey(iKey, bPressed);
    Pump();
}

void PhoneFixture::PressKeys(std::string_view keys)
{
    for (const char chKey : keys)
        Press(chKey);
}

void PhoneFixture::PressSoftKey(const std::string& strLabel)
{
    for (int nPage = 0; nPage < MAX_STEPS; ++nPage)
    {
        const std::vector<std::string> vecKeys = SoftKeys();
        const auto it = std::find(vecKeys.begin(), vecKeys.end(), strLabel);
        if (it != vecKeys.end())
            return Press(PHONE_KEY_SOFT1 + static_cast<int>(it - vecKeys.begin()));
        if (vecKeys.empty() || vecKeys.back() != "More")
            break;
        Press(PHONE_KEY_SOFT4);
    }
    ADD_FAILURE() << "no soft key \"" << strLabel << "\" on " << Screen().ToText();
}

void PhoneFixture::MoveTo(const std::string& strRow)
{
    for (int nStep = 0; nStep < MAX_STEPS && Screen().strFocus != strRow; ++nStep)
        Press(PHONE_KEY_DOWN);
    EXPECT_EQ(Screen().strFocus, strRow) << "no such row on " << Screen().ToText();
}

void PhoneFixture::Open(const std::string& strRow)
{
    MoveTo(strRow);
    Press(PHONE_KEY_OK);
}

void PhoneFixture::Enter(const std::string& strText)
{
    auto* pEdit = FocusedWidget<QLineEdit>();
    ASSERT_NE(pEdit, nullptr) << "no field has the focus on " << Screen().ToText();
    pEdit->selectAll();
    pEdit->insert(QString::fromStdString(strText));
    Pump();
}

void PhoneFixture::Choose(const std::string& strChoice)
{
    for (int nStep = 0; nStep < MAX_STEPS; ++nStep)
    {
        const auto* pComboBox = FocusedWidget<QComboBox>();
        ASSERT_NE(pComboBox, nullptr) << "no selector has the focus on " << Screen().ToText();
        if (pComboBox->currentText().toStdString() == strChoice)
            return;
        Press(PHONE_KEY_RIGHT);
    }
    ADD_FAILURE() << "no choice \"" << strChoice << "\" on " << Screen().ToText();
}

void PhoneFixture::Tap(int x, int y)
{
    QWindow* pWindow = GetMainWndInstance()->windowHandle();
    const QPointF point(x, y);
    for (const QEvent::Type eType : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    {
        const Qt::MouseButtons held = eType == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(eType, point, pWindow->mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(pWindow, &event);
    }
    Pump();
}

ScreenDescription PhoneFixture::Screen()
{
    Pump();
    return Screen_Describe();
}

void PhoneFixture::Shot(const std::string& strName)
{
    Pump();
    const std::string strPng = Screen_GrabPng();
    if (qEnvironmentVariableIsEmpty("PHONE_SHOTS"))
        return;

    QFile file(qEnvironmentVariable("PHONE_SHOTS") + "/" + QString::fromStdString(strName) + ".png");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray::fromStdString(strPng)) > 0);
}

void PhoneFixture::PumpOuterLoop()
{
    for (bool bBusy = m_pShell != nullptr; bBusy;)
    {
        EventWatch watch;
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bBusy = watch.bSeen;
    }
}

void PhoneFixture::OnBoxesChanged()
{
    const CPopupStack& stack = CPopupStack::Instance();
    if (stack.TopId() <= m_nNewestBox)
        return;

    m_nNewestBox = stack.TopId();
    m_vecBoxesShown.push_back(stack.Top()->strText.toStdString());
    QMetaObject::invokeMethod(
        qApp, [this] { ServeBlockingBox(); }, Qt::QueuedConnection);
}

void PhoneFixture::ServeBlockingBox()
{
    // The test runs no loop of its own, so a new one belongs to a caller that waits for the front box.
    const int nLevel = QThread::currentThread()->loopLevel();
    const int nBox = CPopupStack::Instance().TopId();
    if (nLevel <= m_nServedLoopLevel || nBox == 0)
        return;

    const int nOuterLevel = std::exchange(m_nServedLoopLevel, nLevel);
    if (!m_queAnswers.empty())
    {
        const std::function<void()> fnAnswer = std::move(m_queAnswers.front());
        m_queAnswers.pop_front();
        fnAnswer();
    }
    else if (CPopupStack::Instance().Top()->nTimeMs <= 0)
    {
        EXPECT_TRUE(WaitUntil([=] { return CPopupStack::Instance().TopId() != nBox; }))
            << "nobody answers the box \"" << BoxText() << "\"";
    }
    MsgBox_RemovePopupBox(nBox, POPUPBOX_RESULT_TIMEOUT);
    m_nServedLoopLevel = nOuterLevel;
}
