#pragma once

#include <viewcore/SoftKey.h>

#include <array>
#include <functional>
#include <vector>

/// The four keys at the bottom. It pages through longer lists by itself.
class CSoftKeyBar : public QWidget
{
public:
    using PressHandler = std::function<void(const CSoftKeyBarData&, qSoftButton*)>;

    CSoftKeyBar(QWidget* pParent, PressHandler handler);

    /// Goes back to the first page unless the actions are the same as before.
    void SetEntries(std::vector<CSoftKeyBarData> vecEntries);
    void Press(size_t uKey);
    std::vector<std::string> GetLabels() const;

private:
    bool IsPaged() const { return m_vecEntries.size() > SOFTKEY_COUNT; }
    bool IsMoreKey(size_t uKey) const { return IsPaged() && uKey == SOFTKEY_COUNT - 1; }
    CSoftKeyBarData GetEntry(size_t uKey) const;
    void Redraw();

    const PressHandler m_handler;
    std::array<qSoftButton*, SOFTKEY_COUNT> m_arrButtons{};
    std::vector<CSoftKeyBarData> m_vecEntries;
    size_t m_uFirst = 0;
};
