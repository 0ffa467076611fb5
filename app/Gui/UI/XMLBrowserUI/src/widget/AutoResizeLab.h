#pragma once

#include <QLabel>

#include <string>

/// A plain-text label of a fixed width that takes its height from its text, optionally with an icon before the first
/// line. It starts out wrapping. Setters ignore values that make no sense.
class AutoResizeLab : public QLabel
{
    Q_OBJECT

public:
    static constexpr int LAB_ICON_SIZE = 32;

    explicit AutoResizeLab(QWidget* pParent) : AutoResizeLab(0, 0, pParent) {}
    AutoResizeLab(int nFixWidth, int nCellRowHeight, QWidget* pParent);

    void SetFixWidth(int nWidth);
    /// Unless it is 0, a wrapping label is whole cells of this height, and more than its text needs.
    void SetCellRowHeight(int nHeight);
    void SetMinimumHeight(int nHeight);
    /// Takes a device path. An icon that does not load still keeps its place.
    void SetIconPath(const std::string& strPath);
    void SetDrawIcon(bool bDraw) { m_bDrawIcon = bDraw; }
    void OpenAutoResize(bool bOn) { m_bAutoResize = bOn; }

    /// Comes after all the settings, as it lays the text out.
    void SetLabText(const QString& strText);
    /// The same for a title, which must not run past the label's sides: a word too wide for a line ends in "...".
    void SetTitleText(const QString& strText);
    /// Blanks out the words that lie below this height.
    void ResetSetTextByHeight(int nHeight);

    int CountTextHeight(const QString& strText) const;
    int FontlineSpacing() const { return fontMetrics().lineSpacing(); }
    int GetFirstRowHeight() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QString TextBesideIcon(const QString& strText) const;
    int CountWrappedHeight(const QString& strText) const;
    /// The position of the last blank up to which the text fits; its length when all of it does.
    qsizetype FindCut(const QString& strText, int nHeight) const;

    int m_nFixWidth;
    int m_nCellRowHeight;
    int m_nMinimumHeight = 1;
    bool m_bAutoResize = true;
    bool m_bDrawIcon = false;
    QPixmap m_icon;
};
