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

} // namespace

void AppendVisibleTexts(const QWidget* pRoot, std::vector<std::string>& vecTexts)
{
    std::multimap<std::pair<int, int>, QString> mapByPlace;
    for (const QWidget* pWidget : pRoot->findChildren<QWidget*>())
    {
        const QRect rect(pWidget->mapTo(pRoot, QPoint()), pWidget->size());
        if (pWidget->isVisible() && rect.intersects(pRoot->rect()) && !TextOf(pWidget).isEmpty())
            mapByPlace.emplace(std::pair(rect.center().y(), rect.x()), TextOf(pWidget));
    }
    for (const auto& [place, strText] : mapByPlace)
        vecTexts.push_back(strText.toStdString());
}
