#include <ime/Ime.h>

#include "EditField.h"
#include "InputMethods.h"

#include <kva/Clock.h>
#include <protocol/PhoneKeys.h>
#include <viewcore/BaseDialog.h>
#include <viewcore/WidgetStyle.h>

#include <QComboBox>
#include <QStringList>

namespace
{

constexpr uint64_t MULTI_TAP_MS = 1000;
constexpr char STATE_NAME[] = "ime";
constexpr char ADDRESS_SEPARATORS[] = ".:/*";

/// What a field remembers between keys. It is the field's child and goes with it.
struct ImeState : QObject
{
    QStringList listMethods;
    int nMethod = 0;
    bool bAddress = false;

    /// The last press, for as long as the same key may still change its letter.
    struct Tap
    {
        int iKey = 0;
        int nCount = 0;
        uint64_t uTick = 0;
        int nCursor = 0;
        QString strText;
    } tap;

    QString Method() const { return listMethods.value(nMethod); }

    void Select(int nIndex)
    {
        nMethod = nIndex;
        tap = {};
    }
};

ImeState* FindState(const QObject* pEdit)
{
    if (pEdit == nullptr)
        return nullptr;
    return static_cast<ImeState*>(pEdit->findChild<QObject*>(STATE_NAME, Qt::FindDirectChildrenOnly));
}

void TypeKey(CEditField& field, ImeState& state, int iKey)
{
    const bool bSeparator = state.bAddress && iKey == PHONE_KEY_STAR;
    const QString strChoices = bSeparator ? ADDRESS_SEPARATORS : GetKeyCharacters(state.Method(), iKey);
    const QString strBefore = field.GetText();
    const bool bAgain = strChoices.size() > 1 && iKey == state.tap.iKey &&
                        kvaGetTickCount() - state.tap.uTick < MULTI_TAP_MS && field.GetCursor() == state.tap.nCursor &&
                        strBefore == state.tap.strText;

    const int nCount = bAgain ? state.tap.nCount + 1 : 0;
    const QString strChar = strChoices.mid(nCount % strChoices.size(), 1);
    if (bAgain)
        field.ReplaceLast(strChar);
    else
        field.Insert(strChar);

    // A full field takes nothing, and the next press must not change the letter that was there.
    const bool bTaken = field.GetText() != strBefore;
    state.tap = {bTaken ? iKey : 0, nCount, kvaGetTickCount(), field.GetCursor(), field.GetText()};
}

} // namespace

void qInstallIME(QWidget* pEdit, const char* pszNames)
{
    qUninstallIME(pEdit);
    const QStringList listMethods = QString::fromUtf8(pszNames).split(',', Qt::SkipEmptyParts);
    if (pEdit == nullptr || listMethods.isEmpty())
        return;

    auto* pState = new ImeState;
    pState->setObjectName(STATE_NAME);
    pState->setParent(pEdit);
    pState->listMethods = listMethods;
}

void qUninstallIME(QWidget* pEdit)
{
    // Later, because a field's own change signal may lead here while a key is being typed.
    if (ImeState* pState = FindState(pEdit))
    {
        pState->setObjectName(QString());
        pState->deleteLater();
    }
}

QString qGetCurrentIMETitle(QWidget* pEdit)
{
    const ImeState* pState = FindState(pEdit);
    return pState != nullptr ? pState->Method().section('_', 0, 0) : QString();
}

void qSwitchToNextIME(QWidget* pEdit)
{
    if (ImeState* pState = FindState(pEdit))
        pState->Select((pState->nMethod + 1) % static_cast<int>(pState->listMethods.size()));
}

void SetCurrentInputMethod(QWidget* pEdit, EDIT_TYPE eType)
{
    ImeState* pState = FindState(pEdit);
    if (pState == nullptr)
        return;

    pState->bAddress =
        eType == EDIT_TYPE_IPV4 || eType == EDIT_TYPE_IPV6 || eType == EDIT_TYPE_MASK || eType == EDIT_TYPE_URL;
    const bool bLetters = eType == EDIT_TYPE_TEXT || eType == EDIT_TYPE_USER_NAME || eType == EDIT_TYPE_URL;
    const QStringList& listMethods = pState->listMethods;
    const auto it = std::find_if(listMethods.begin(), listMethods.end(), [=](const QString& strMethod) {
        return eType == EDIT_TYPE_ANY || IsDigitMethod(strMethod) != bLetters;
    });
    pState->Select(it != listMethods.end() ? static_cast<int>(it - listMethods.begin()) : 0);
}

void SetCurrentInputMethod(QWidget* pEdit, const QString& strName)
{
    ImeState* pState = FindState(pEdit);
    if (pState != nullptr && pState->listMethods.contains(strName))
        pState->Select(static_cast<int>(pState->listMethods.indexOf(strName)));
}

void InputPreeditContent(QWidget* pEdit)
{
    if (ImeState* pState = FindState(pEdit))
        pState->tap = {};
}

QString qReturnEdit(QWidget* pEdit)
{
    InputPreeditContent(pEdit);
    return CEditField(pEdit).GetText();
}

void qOnBackspaceClicked(QWidget* pWidget)
{
    if (pWidget != nullptr && pWidget->focusWidget() != nullptr)
        pWidget = pWidget->focusWidget();

    InputPreeditContent(pWidget);
    if (CEditField field(pWidget); field.IsWritable())
        field.Backspace();
    else if (auto* pComboBox = qobject_cast<QComboBox*>(pWidget))
        StepComboBox(pComboBox, 1);
}

bool qPassEventToEdit(QObject* pEdit, QEvent* pEvent)
{
    const int iKey = GetPressedKey(pEvent);
    CEditField field(pEdit);
    if (iKey == 0 || !field.IsWritable())
        return false;
    if (!IsDialPadKey(iKey))
    {
        InputPreeditContent(static_cast<QWidget*>(pEdit));
        return false;
    }

    if (ImeState* pState = FindState(pEdit))
        TypeKey(field, *pState, iKey);
    else
        field.Insert(QChar(iKey));
    return true;
}

QString qGetFirstInputChar(const QString& strMethod, int iKey)
{
    return IsDialPadKey(iKey) ? GetKeyCharacters(strMethod, iKey).left(1) : QString();
}
