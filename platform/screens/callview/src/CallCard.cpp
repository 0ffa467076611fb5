#include "CallCard.h"

#include <callcore/CallInfo.h>
#include <pixcache/PxCache.h>
#include <skin/Colors.h>
#include <viewcore/ScreenLayout.h>
#include <viewcore/ShownText.h>
#include <viewcore/TextLabel.h>
#include <viewcore/WidgetStyle.h>

#include <QVBoxLayout>

namespace
{
constexpr int CARD_MARGIN = 4;
constexpr int LINE_SPACING = 2;
constexpr int FONT_NAME = 22;
constexpr QSize PHOTO_SIZE{52, 52};

CTextLabel* NewLine(QWidget* pParent, int nFontSize, const QColor& color)
{
    auto* pLine = new CTextLabel(pParent, nFontSize, Qt::AlignHCenter);
    pLine->SetColor(color);
    pLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    pLine->hide();
    return pLine;
}

void SetLine(CTextLabel* pLine, const QString& strText)
{
    pLine->setText(strText);
    pLine->setVisible(!strText.isEmpty());
}
} // namespace

QString NameOfParty(const CCallInfo& call)
{
    const std::string strName = ShownText(call.m_tRemoteInfo.strName);
    return toQString(strName.empty() ? ShownText(call.m_tRemoteInfo.strNumber) : strName);
}

QStringList DescribeMembers(const std::list<CCallInfo*>& listMembers)
{
    QStringList listRows;
    for (const CCallInfo* pMember : listMembers)
    {
        const QString strState = Translate(pMember->m_bRemoteHold ? "Held" : pMember->m_bFarMute ? "Muted" : "");
        listRows << NameOfParty(*pMember) + (strState.isEmpty() ? "" : " (" + strState + ")");
    }
    return listRows;
}

CCallCard::CCallCard(QWidget* pParent)
    : QWidget(pParent), m_pLayout(new QVBoxLayout(this)), m_pPhoto(new QLabel(this)),
      m_pName(NewLine(this, FONT_NAME, THEME_COLOR)), m_pNumber(NewLine(this, FONT_NORMAL, COLOR_TEXT_DIM)),
      m_pRowLayout(new QVBoxLayout), m_pStatus(NewLine(this, FONT_LARGE, COLOR_ACCENT)),
      m_pRemark(NewLine(this, FONT_SMALL, COLOR_TEXT_DIM)), m_pFooter(NewLine(this, FONT_SMALL, COLOR_TEXT_DIM))
{
    setGeometry(LINE_KEY_WIDTH, 0, SCREEN_WIDTH - 2 * LINE_KEY_WIDTH, PAGE_HEIGHT);
    m_pName->SetBold();
    m_pPhoto->setAlignment(Qt::AlignHCenter);
    m_pPhoto->hide();

    m_pLayout->setContentsMargins(CARD_MARGIN, CARD_MARGIN, CARD_MARGIN, CARD_MARGIN);
    m_pLayout->setSpacing(LINE_SPACING);
    m_pLayout->addStretch();
    m_pLayout->addWidget(m_pPhoto);
    m_pLayout->addWidget(m_pName);
    m_pLayout->addWidget(m_pNumber);
    m_pLayout->addLayout(m_pRowLayout);
    m_pLayout->addWidget(m_pStatus);
    m_pLayout->addWidget(m_pRemark);
    m_pLayout->addStretch();
    m_pLayout->addWidget(m_pFooter);
}

void CCallCard::SetParty(const CCallInfo& call)
{
    const QPixmap photo = myPxCache::GetImage(toQString(call.m_strRemotePhoto), PHOTO_SIZE);
    m_pPhoto->setPixmap(photo);
    m_pPhoto->setVisible(!photo.isNull());
    SetHeading(NameOfParty(call), toQString(ShownText(call.m_tRemoteInfo.strNumber)));
}

void CCallCard::SetHeading(const QString& strName, const QString& strNumber)
{
    SetLine(m_pName, strName);
    SetLine(m_pNumber, strNumber != strName ? strNumber : QString());
}

void CCallCard::SetField(QWidget* pField)
{
    m_pField = pField;
    m_pLayout->insertWidget(m_pLayout->indexOf(m_pNumber) + 1, pField);
}

void CCallCard::SetRows(const QStringList& listRows, int iChosen)
{
    while (m_vecRows.size() < static_cast<size_t>(listRows.size()))
    {
        m_vecRows.push_back(NewLine(this, FONT_NORMAL, THEME_COLOR));
        m_pRowLayout->addWidget(m_vecRows.back());
    }

    for (int iRow = 0; iRow < static_cast<int>(m_vecRows.size()); ++iRow)
    {
        SetLine(m_vecRows[iRow], listRows.value(iRow));
        SetWgtBackground(m_vecRows[iRow], iRow == iChosen ? COLOR_SELECTION : QColor(Qt::transparent));
    }
    QWidget* pKeyWidget = m_pField != nullptr ? m_pField : parentWidget();
    pKeyWidget->setAccessibleName(listRows.value(iChosen));
}

void CCallCard::SetStatus(const QString& strStatus, bool bAlert)
{
    m_pStatus->SetColor(bAlert ? COLOR_ALERT : COLOR_ACCENT);
    SetLine(m_pStatus, strStatus);
}

void CCallCard::SetRemark(const QString& strRemark, bool bAlert)
{
    m_pRemark->SetColor(bAlert ? COLOR_ALERT : COLOR_TEXT_DIM);
    SetLine(m_pRemark, strRemark);
}

void CCallCard::SetFooter(const QString& strText, bool bAlert)
{
    m_pFooter->SetColor(bAlert ? COLOR_ALERT : COLOR_TEXT_DIM);
    SetLine(m_pFooter, strText);
}

void CCallCard::Clear()
{
    m_pPhoto->clear();
    m_pPhoto->hide();
    SetHeading({});
    SetRows({});
    SetStatus({});
    SetRemark({});
    SetFooter({}, false);
}
