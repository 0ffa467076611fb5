#include <viewcore/DialogFactory.h>

#include <QString>

#include <map>

namespace
{

std::map<QString, CDialogFactory::CreateFunction>& Classes()
{
    static std::map<QString, CDialogFactory::CreateFunction> s_mapClasses;
    return s_mapClasses;
}

} // namespace

void CDialogFactory::RegisterDialog(const QString& strClassName, CreateFunction pfnCreate)
{
    Classes()[strClassName] = pfnCreate;
}

CBaseDialog* CDialogFactory::CreateDialog(const QString& strClassName)
{
    const auto it = Classes().find(strClassName);
    return it != Classes().end() && it->second != nullptr ? it->second() : nullptr;
}
