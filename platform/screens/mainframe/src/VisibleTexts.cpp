/*
 * Reads the texts that a widget tree shows and sorts them by position, so that a screen can be
 * described in words. TextsByPlace does the collecting for both public functions, which differ in
 * grouping: one gives a line per text, the other a line per direct child.
 */
#include "VisibleTexts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <map>

namespace
{

QString TextOf(const QWidget* pWidget)
{
    if (const auto* pLabel = qobject_cast<const QLabel*>(pWidget))
    {
        // A picture has no text of its own, so its accessible name stands in, in brackets. An icon
        // without a name yields an empty string and is left out later.
        const bool bNamedIcon = !pLabel->pixmap().isNull() && !pLabel->accessibleName().isEmpty();
        return bNamedIcon ? "[" + pLabel->accessibleName() + "]" : pLabel->text();
    }
    if (const auto* pLine = qobject_cast<const QLineEdit*>(pWidget))
        return pLine->displayText();
    if (const auto* pComboBox = qobject_cast<const QComboBox*>(pWidget))
        return pComboBox->currentText();
    if (const auto* pText = qobject_cast<const QTextEdit*>(pWidget))
        return pText->toPlainText();
    return {};
}

/// By top edge, then left edge: a tile centres its lamp on itself, level with a label that may have a state line under
/// it, and a label starts at the tile's top, so the label comes first on either side of the screen.
std::pair<int, int> TopLeft(const QRect& rect)
{
    return {rect.y(), rect.x()};
}

// Centres put widgets of different heights on one line. A label at y 10 with height 20 and an icon
// at y 14 with height 12 both have centre 19, so x decides.
std::pair<int, int> CentreLeft(const QRect& rect)
{
    return {rect.center().y(), rect.x()};
}

std::vector<QString> TextsByPlace(const QWidget* pRoot, std::pair<int, int> (*pfnPlace)(const QRect&))
{
    // A multimap keeps texts that share a place, in the order they were found.
    std::multimap<std::pair<int, int>, QString> mapByPlace;
    for (const QWidget* pWidget : pRoot->findChildren<QWidget*>())
    {
        // Nested widgets have positions relative to their own parents, so they are mapped to the
        // root before they are compared. Those scrolled out of the root's area drop out below.
        const QRect rect(pWidget->mapTo(pRoot, QPoint()), pWidget->size());
        if (pWidget->isVisible() && rect.intersects(pRoot->rect()) && !TextOf(pWidget).isEmpty())
            mapByPlace.emplace(pfnPlace(rect), TextOf(pWidget));
    }
    std::vector<QString> vecTexts;
    for (const auto& [place, strText] : mapByPlace)
        vecTexts.push_back(strText);
    return vecTexts;
}

} // namespace

void AppendVisibleTexts(const QWidget* pRoot, std::vector<std::string>& vecTexts)
{
    if (!pRoot->accessibleDescription().isEmpty())
        vecTexts.push_back(pRoot->accessibleDescription().toStdString());
    for (const QString& strText : TextsByPlace(pRoot, CentreLeft))
        vecTexts.push_back(strText.toStdString());
}

void AppendTextsByChild(const QWidget* pRoot, std::vector<std::string>& vecLines)
{
    std::multimap<std::pair<int, int>, const QWidget*> mapChildren;
    for (const QWidget* pChild : pRoot->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        if (pChild->isVisible())
            mapChildren.emplace(CentreLeft(pChild->geometry()), pChild);
    }
    for (const auto& [place, pChild] : mapChildren)
    {
        // The search covers what lies inside the child, with places relative to that child.
        const std::vector<QString> vecTexts = TextsByPlace(pChild, TopLeft);
        if (!vecTexts.empty())
            vecLines.push_back(QStringList(vecTexts.begin(), vecTexts.end()).join(' ').toStdString());
    }
}
