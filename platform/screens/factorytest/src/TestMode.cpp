#include <factorytest/TestMode.h>

#include "DlgFactoryTest.h"

#include <viewcore/DialogFactory.h>
#include <windowmgr/UIManager.h>

void TestMode_Init()
{
    CDialogFactory::Register<CDlgFactoryTest>();
}

void TestMode_TestBegin()
{
    const std::string strClass = CDlgFactoryTest::staticMetaObject.className();
    CBaseDialog* pDialog = UIManager_GetPrivateDlg(strClass);
    UIManager_UpdateWnd(pDialog != nullptr ? pDialog : UIManager_CreatePrivateDlg(strClass, ""));
}

bool TestMode_IsTestRunning()
{
    return CDlgFactoryTest::IsRunning();
}
