#pragma once

#include <memory>
#include <string>

/// Decides which page of the setup follows which. One object serves one run of the setup.
class CZeroController
{
public:
    /// Opening a page can end the setup, and with it release the instance. The shared pointer keeps the controller
    /// alive until the call that is under way has returned.
    static std::shared_ptr<CZeroController> GetInstance();
    static void ReleaseInstance();

    /// Whether this run began at power-up.
    bool IsZeroLaunched() const { return m_bLaunched; }
    void SetZeroLaunched(bool bLaunched) { m_bLaunched = bLaunched; }
    static bool IsZeroEnable();

    void Enter();
    void EnterNextStage(const std::string& strPage, const std::string& strAction);
    void SetRedirectData(const std::string& strUserName, const std::string& strPassword);
    void Exit();

private:
    /// Empty for a pair that leads nowhere.
    static std::string GetNextPage(const std::string& strPage, const std::string& strAction);
    /// `bPaintAtOnce` paints any page before the call returns; the check and the reboot notice always are.
    static void EnterPage(const std::string& strPage, bool bPaintAtOnce = false);
    static void ProcessReboot();

    // These three answer whether they have taken over.
    bool ProcessRedirect();
    bool ProcessRedirectAction(const std::string& strPage, const std::string& strAction);
    bool DoSpecialCheck(const std::string& strPage, const std::string& strAction);

    /// Where a network check is made, which decides when its failure is painted.
    enum class CheckFrom
    {
        /// Entering the setup, which at power-up comes before the event loop runs: the failure is painted at once.
        Entry,
        /// The action of a page, "next", whose handling returns to the event loop, which paints the failure.
        PageAction,
    };

    /// Shows the check, and its failure. True when the phone has an address and the setup is still on.
    bool CheckNetwork(CheckFrom eFrom);

    static std::shared_ptr<CZeroController> m_pZeroController;

    bool m_bLaunched = false;
    bool m_bExited = false;
};
