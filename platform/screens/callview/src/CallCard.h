#pragma once

#include <QWidget>

#include <list>
#include <vector>

class CCallInfo;
class CTextLabel;
class QLabel;
class QVBoxLayout;

/// The middle of a call screen, between the line keys: who it is, how the call stands, and what else is going on.
/// Parts without a text take no room.
class CCallCard : public QWidget
{
public:
    explicit CCallCard(QWidget* pParent);

    /// The far party's picture, name and number.
    void SetParty(const CCallInfo& call);
    void SetHeading(const QString& strName, const QString& strNumber = {});
    /// A screen's own widget, below the heading.
    void SetField(QWidget* pField);
    /// Lines of detail, of which one may be marked as chosen. The marked one also names the widget that takes the keys
    /// (the field, or else the screen), which is how a description of the screen tells it from the others.
    void SetRows(const QStringList& listRows, int iChosen = -1);
    void SetStatus(const QString& strStatus, bool bAlert = false);
    void SetRemark(const QString& strRemark, bool bAlert = false);
    void SetFooter(const QString& strText, bool bAlert);
    /// Empties every part, as for another call. The widgets stay, so that the card is not built again.
    void Clear();

private:
    QVBoxLayout* const m_pLayout;
    QLabel* const m_pPhoto;
    CTextLabel* const m_pName;
    CTextLabel* const m_pNumber;
    QVBoxLayout* const m_pRowLayout;
    CTextLabel* const m_pStatus;
    CTextLabel* const m_pRemark;
    CTextLabel* const m_pFooter;
    std::vector<CTextLabel*> m_vecRows;
    QWidget* m_pField = nullptr;
};

/// The far party's name, or else its number.
QString NameOfParty(const CCallInfo& call);
/// One row for each member of a conference.
QStringList DescribeMembers(const std::list<CCallInfo*>& listMembers);
