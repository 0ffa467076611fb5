#include <screencontrol/ScreenControl.h>

#include "DesktopKeys.h"
#include "FirstPaint.h"

#include <keyfilter/InputHook.h>
#include <kva/Messaging.h>
#include <kvamsg/KvaMsgHandler.h>
#include <mainframe/MainWnd.h>
#include <mainframe/Screen.h>
#include <protocol/ScreenControlMessages.h>

#include <QCoreApplication>

namespace
{

/// Injected keys reach the screens through the event loop; what is queued here comes after them.
template <class Job>
void AfterPendingEvents(Job job)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(job), Qt::QueuedConnection);
}

void AnswerWith(msgObject& request, std::string (*pfnProduce)())
{
    request.ReplyMessage(1);
    AfterPendingEvents([asker = msgThreadHandle(request.ExtraText()), pfnProduce] {
        const std::string strAnswer = pfnProduce();
        msgPostMsgToThreadEx(asker, CONTROL_MSG_ANSWER, 0, 0, static_cast<int>(strAnswer.size()), strAnswer.data());
    });
}

int OnRequest(msgObject& msg)
{
    switch (msg.message)
    {
    case CONTROL_MSG_KEY:
        // The reply goes first: the key may open a box that waits for the next key.
        msg.ReplyMessage(1);
        inputHook_SendUserKey(msg.SignedWParam(), msg.lParam != 0);
        return 1;
    case CONTROL_MSG_DESCRIBE_SCREEN:
        AnswerWith(msg, [] { return Screen_Describe().ToText(); });
        return 1;
    case CONTROL_MSG_CAPTURE_SCREEN:
        AnswerWith(msg, Screen_GrabPng);
        return 1;
    default:
        return 0;
    }
}

int OnQuit(msgObject&)
{
    QCoreApplication::exit();
    return 1;
}

void AnnounceReady()
{
    msgBroadpostThreadMsg(BROAD_MSG_SCREEN_READY, 0, 0);
}

/// Whoever waits for the first screen may look at it, so the announcement waits for the screen's first paint. A
/// window that is not shown is never painted; then the running event loop is enough.
void AnnounceOnceShown()
{
    QWidget* pScreen = GetMainWndInstance();
    if (pScreen == nullptr || !pScreen->isVisible())
        return AfterPendingEvents(AnnounceReady);

    new CFirstPaint(pScreen, AnnounceReady);
}

} // namespace

void ScreenControl_Init(bool bOpenChannel)
{
    static CDesktopKeys s_desktopKeys;
    KvaMsgHandler_RegisterMsgHandle(TM_QUIT, TM_QUIT, OnQuit);
    if (bOpenChannel)
        KvaMsgHandler_RegisterMsgHandle(CONTROL_MSG_KEY, CONTROL_MSG_CAPTURE_SCREEN, OnRequest);
    AnnounceOnceShown();
}
