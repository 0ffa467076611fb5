#include "HelpController.h"

#include <utility>

namespace NS_HELP
{

CHelpController* CHelpController::m_pInst = nullptr;

CHelpController& CHelpController::GetInstance()
{
    if (m_pInst == nullptr)
        m_pInst = new CHelpController;
    return *m_pInst;
}

void CHelpController::ReleaseInstance()
{
    delete std::exchange(m_pInst, nullptr);
}

} // namespace NS_HELP
