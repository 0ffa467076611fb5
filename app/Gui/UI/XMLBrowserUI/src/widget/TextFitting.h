#pragma once

#include <QSize>
#include <QString>

#include <string>
#include <vector>

class QFont;
class QFontMetrics;
class QLabel;

/// A page's text for display. Nothing but the page's size limits most texts, and laying out a megabyte would stall the
/// phone, so it ends where the longest running text would.
QString toPageText(const std::string& strUtf8);

/// Appends the number of items on each page and gives the size of `vecPerPage`; 0 without items. An item that is too
/// tall for a page of its own has an empty page before it.
int GetSumPage(int nPageHeight, const std::vector<int>& vecHeights, std::vector<int>& vecPerPage);

/// The longest beginning that fits. Unless `bAnywhere` it ends before a blank, and is at least the first word.
QString cutTextForWidth(const QString& strText, const QFontMetrics& metrics, int nWidth, bool bAnywhere);

/// Shortens a text that is too wide and ends it in "...", provided that there is room for the dots.
QString replaceTextByWidth(const QString& strText, int nWidth, const QFontMetrics& metrics);

/// The same for a label's width and font. A label that wraps shows all of it.
QString replaceLabelText(const QString& strText, const QLabel* pLabel);

/// A text that wraps at that width, with "..." in place of the end of every run that has nowhere to break and would
/// not fit a line of its own.
QString shortenUnbreakableRuns(const QString& strText, int nWidth, const QFont& font);

/// The height of the text in the label's font, alignment and wrapping, laid out in a rectangle of that size. With
/// vertical centring it can differ by a pixel between rectangles of different heights.
int MeasureTextHeight(const QString& strText, const QLabel& label, QSize room);
