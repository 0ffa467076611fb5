#pragma once

#include <pushpages/PageData.h>

#include <QFrame>

#include <span>

class AutoResizeLab;

struct LabDisplayData
{
    int nFontSize;
    QColor color;
    Qt::Alignment alignment;
    std::string strText;
    std::string strIconPath; ///< empty for none
};

/// A stack of labels, one for each record, that is as high as they are together. The settings apply to the labels of
/// the next SetViewData().
class AutoResizeListView : public QFrame
{
    Q_OBJECT

public:
    AutoResizeListView(int nItemWidth, QWidget* pParent);

    void SetWrapWord(bool bWrap) { m_bWrap = bWrap; }
    void SetRowHeight(int nHeight) { m_nRowHeight = nHeight; }
    void SetLabMinimumHeight(int nHeight);
    /// Also resizes the present labels, without laying their texts out again.
    void SetItemFixWidth(int nWidth);

    /// Unless `bClear`, the present labels are used again.
    void SetViewData(std::span<const LabDisplayData> records, bool bClear);
    void SetViewData(std::span<const StatusItem> items, bool bClear);
    void SetViewData(std::span<const LineData> lines, bool bClear);
    void AppendViewData(std::span<const LineData> lines);
    size_t GetLabelCount() const { return m_vecLabels.size(); }

    /// Trims the label that crosses this height and hides those below it.
    void ShowThePartLabByHeight(int nHeight);
    /// Moves the labels down so that none crosses from one page to the next.
    void ResetLabPosByHeight(int nPageHeight);

private:
    static constexpr int DEFAULT_ROW_HEIGHT = 30;

    void KeepLabels(size_t uCount);
    /// Styles the labels from this one on, making those that are missing.
    void FillFrom(size_t uFirst, std::span<const LabDisplayData> records);
    void SetLabStyle(const LabDisplayData& record, AutoResizeLab& label) const;

    std::vector<AutoResizeLab*> m_vecLabels;
    int m_nItemWidth;
    int m_nRowHeight = DEFAULT_ROW_HEIGHT;
    int m_nLabMinimumHeight = 1;
    bool m_bWrap = false;
};
