#include <viewcore/KeyServer.h>

#include <viewcore/BaseDialog.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <utility>

namespace
{

QPointer<CBaseDialog> g_pKeyDialog;
CKeyServer::Sender g_eCurrentSender = CKeyServer::Sender::User;

/// A filter may send another key while it handles one.
class CSenderScope
{
public:
    explicit CSenderScope(CKeyServer::Sender eSender) : m_ePrevious(std::exchange(g_eCurrentSender, eSender)) {}
    ~CSenderScope() { g_eCurrentSender = m_ePrevious; }
    CSenderScope(const CSenderScope&) = delete;
    CSenderScope& operator=(const CSenderScope&) = delete;

private:
    const CKeyServer::Sender m_ePrevious;
};

} // namespace

std::vector<CKeyServer::KeyboardFilter*>& CKeyServer::Filters()
{
    // Never destroyed: the owner of a filter may itself be a static object.
    static auto* s_pFilters = new std::vector<KeyboardFilter*>;
    return *s_pFilters;
}

void CKeyServer::addKeyboardFilter(KeyboardFilter* pFilter)
{
    removeKeyboardFilter(pFilter);
    Filters().insert(Filters().begin(), pFilter);
}

void CKeyServer::removeKeyboardFilter(KeyboardFilter* pFilter)
{
    std::erase(Filters(), pFilter);
}

void CKeyServer::setKeyDialog(CBaseDialog* pDialog)
{
    g_pKeyDialog = pDialog;
}

void CKeyServer::processKeyEvent(int nUnicode, int nKeyCode, Qt::KeyboardModifiers modifiers, bool bPress,
                                 bool bAutoRepeat, Sender eSender)
{
    {
        const CSenderScope scope(eSender);
        for (KeyboardFilter* pFilter : std::vector(Filters()))
        {
            if (pFilter->filter(nUnicode, nKeyCode, modifiers.toInt(), bPress, bAutoRepeat))
                return;
        }
    }

    const QString strText = nUnicode != NO_UNICODE ? QString(QChar(nUnicode)) : QString();
    const auto deliver = [=] {
        QKeyEvent event(bPress ? QEvent::KeyPress : QEvent::KeyRelease, nKeyCode, modifiers, strText, bAutoRepeat);
        const CSenderScope scope(eSender);
        if (g_pKeyDialog != nullptr)
            QApplication::sendEvent(g_pKeyDialog->GetKeyWidget(), &event);
    };
    QMetaObject::invokeMethod(qApp, deliver, Qt::QueuedConnection);
}

CKeyServer::Sender CKeyServer::CurrentSender()
{
    return g_eCurrentSender;
}

bool CKeyServer::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const bool bPress = pEvent->type() == QEvent::KeyPress;
    if (!pWatched->isWindowType() || (!bPress && pEvent->type() != QEvent::KeyRelease))
        return false;

    const auto* pKey = static_cast<QKeyEvent*>(pEvent);
    const int nUnicode = pKey->text().isEmpty() ? NO_UNICODE : pKey->text().front().unicode();
    processKeyEvent(nUnicode, pKey->key(), pKey->modifiers(), bPress, pKey->isAutoRepeat());
    return true;
}
