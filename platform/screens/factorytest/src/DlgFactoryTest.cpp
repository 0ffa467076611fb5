#include "DlgFactoryTest.h"

#include <board/Device.h>
#include <board/Network.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/TextLabel.h>
#include <viewcore/WidgetStyle.h>
#include <windowmgr/UIManager.h>

#include <atomic>

namespace
{
std::atomic<CDlgFactoryTest*> g_pRunning = nullptr;
}

CDlgFactoryTest::CDlgFactoryTest()
{
    m_nWindowType = WND_TYPE_FACTORY_TEST;
    m_strTitle = Translate("Factory Test").toStdString();
    SetSoftKey(SOFTKEY_COUNT - 1, "Exit", "Exit");

    AddLine(1, "MAC " + toQString(netGetMACText(':')));
    AddLine(2, Translate("Hardware") + " " + toQString(dev_get_hardware_version()));
    m_pKey = AddLine(3, Translate("Press any key"));
    m_pKey->SetBold();
}

bool CDlgFactoryTest::IsRunning()
{
    return g_pRunning != nullptr;
}

void CDlgFactoryTest::Init()
{
    g_pRunning = this;
    inputHook_RegisterKeyPadHookProc(OnKey);
}

void CDlgFactoryTest::Uninit()
{
    inputHook_UnRegisterKeyPadHookProc(OnKey);
    g_pRunning = nullptr;
}

bool CDlgFactoryTest::OnAction(const QString&)
{
    UIManager_PutPrivateDlg(this);
    return true;
}

bool CDlgFactoryTest::OnKey(int iKey, bool bPressed)
{
    if (bPressed)
        g_pRunning.load()->m_pKey->setText(Translate("Key") + " 0x" + QString::number(iKey, 16));
    return iKey != PHONE_KEY_SOFT4;
}

CTextLabel* CDlgFactoryTest::AddLine(int nRow, const QString& strText)
{
    auto* pLine = new CTextLabel(this, FONT_LARGE, Qt::AlignHCenter);
    pLine->setGeometry(0, nRow * ROW_HEIGHT, SCREEN_WIDTH, ROW_HEIGHT);
    pLine->setText(strText);
    return pLine;
}
