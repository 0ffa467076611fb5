#pragma once

#include <keypanel/DssKeyTypes.h>

#include <atomic>
#include <cstdint>
#include <memory>

class CEXPDrawThread;
class CEXPScanThread;
struct ExpEvent;

/// The wParam of a command to the thread that draws the expansion modules. A position is row << 8 | column.
enum EXP_DRAW_COMMAND : unsigned
{
    EXP_DRAW_LAMP = 26,       ///< ExpDrawValue with a position; lParam is the light.
    EXP_DRAW_TEXT = 41,       ///< ExpDrawText, then the text; lParam is the size of both.
    EXP_DRAW_CONTRAST = 43,   ///< ExpDrawValue
    EXP_DRAW_PAGE = 46,       ///< ExpDrawIcon with a bare row for its position.
    EXP_DRAW_BACKLIGHT = 47,  ///< ExpDrawValue
    EXP_DRAW_STATE_ICON = 48, ///< ExpDrawIcon
};

inline constexpr int EXP_COLUMN_COUNT = 2;
inline constexpr int EXP_ROW_SHIFT = 8;

/// The icon that tells a module's pages apart is in the right column of this row.
inline constexpr int EXP_PAGE_ICON_ROW = 9;

constexpr int GetExpPageIcon(int nPage)
{
    constexpr int FIRST_PAGE_ICON = 15;
    constexpr int LATER_PAGE_ICON = 16;
    return nPage == 0 ? FIRST_PAGE_ICON : LATER_PAGE_ICON;
}

struct ExpDrawValue
{
    int32_t nModule;
    int32_t nValue;
};

struct ExpDrawIcon
{
    int32_t nModule;
    int32_t nPage;
    int32_t nPosition;
    int32_t nIcon;
};

struct ExpDrawText
{
    static constexpr int HIGH_FIELD_SHIFT = 6;

    uint8_t uModule;
    uint8_t uUnused;
    uint8_t uPlace; ///< The page in bits 6-7, the key on that page in bits 1-5, the display position in bit 0.
    uint8_t uStyle; ///< The grade in bits 6-7, the attribute in bits 0-5.
};

/// The expansion port, and the chain of up to six modules of one model that hangs on it.
///
/// A scan thread reads the port and posts what happens to the GUI thread; a drawing thread makes the slow requests.
/// They share the count, the type and the handle, which any thread may read. All else belongs to the GUI thread.
class CEXPHelper
{
public:
    ~CEXPHelper();

    /// Starts the threads and counts the modules. Without the port the phone runs on without modules.
    void InitEXP();
    /// Ends the threads and closes the port.
    void FinalEXP();

    int GetEXPModuleNum() const { return m_iEXPModuleNum; }
    DSSKEY_MODULE_TYPE GetCurrentEXPType() const { return m_eCurrentEXPType; }
    /// -1 while the port is not open.
    int GetEXPHandle() const { return m_iEXPHandle; }
    bool IsModraOnLine(int nIndex) const;

    void OnExpInsert(int nIndex, DSSKEY_MODULE_TYPE eType);
    void OnExpRemove(DSSKEY_MODULE_TYPE eType);
    /// True for its own timer.
    bool OnTimer(uintptr_t uTimerId);
    void On_EXPKeyPress(DSSKEYINFO keyInfo);
    void On_EXPKeyRelease(DSSKEYINFO keyInfo);

    /// The DSSKEYINFO for a position on a module, or -1. Numbers 0 to 19 are the keys of the page that is shown, and
    /// the others the module's own buttons.
    static int MapEXPKeyCode(DSSKEY_MODULE_TYPE eType, int nModuleIndex, int nPosition);
    /// The module type for one of the driver's codes.
    static DSSKEY_MODULE_TYPE Translate(int nDriverCode);

private:
    friend CEXPHelper* GetEXPHelperInstance();

    CEXPHelper();

    void CountModules();
    void ReportModules() const;

    // On the scan thread.
    void EXPKeyScan(const ExpEvent& event);
    void OnPlugOut(int nIndex);
    void OnKeyEvent(const ExpEvent& event) const;
    void OnModuleReady(int nIndex);
    DSSKEY_MODULE_TYPE GetEXPTypeFromDriver(int nIndex) const;

    std::atomic<int> m_iEXPModuleNum = 0;
    std::atomic<int> m_iEXPHandle = -1;
    std::atomic<DSSKEY_MODULE_TYPE> m_eCurrentEXPType = DMT_NONE;
    /// From the last insertion to the refresh of all modules, in milliseconds. Its address is that timer's id.
    const int m_iInsertDelay = 1500;
    std::unique_ptr<CEXPDrawThread> m_pDrawThread;
    std::unique_ptr<CEXPScanThread> m_pScanThread;
};

CEXPHelper* GetEXPHelperInstance();
