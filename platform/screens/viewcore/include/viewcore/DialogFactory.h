#pragma once

class CBaseDialog;
class QString;

/// The dialog classes that the window manager can create by name. GUI thread only.
class CDialogFactory
{
public:
    using CreateFunction = CBaseDialog* (*)();

    /// A later registration of the name replaces an earlier one.
    static void RegisterDialog(const QString& strClassName, CreateFunction pfnCreate);
    /// A new dialog without a parent; null for an unknown class.
    static CBaseDialog* CreateDialog(const QString& strClassName);

    /// Registers a class under the name that its meta object gives.
    template <class Dialog>
    static void Register()
    {
        RegisterDialog(Dialog::staticMetaObject.className(), []() -> CBaseDialog* { return new Dialog; });
    }
};
