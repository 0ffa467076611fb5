/*
 * Declares the form dialog, which pairs each field with its widget and keeps a second list of the
 * rows on show.
 */
#pragma once

#include "DlgPage.h"

#include <baseview/FormPage.h>

class CFrameSetting;

class CDlgForm : public CDlgPageOf<CFormPage>
{
    Q_OBJECT

public:
    CDlgForm();

    void Start(FormSpec spec);

    void Reload() override;
    std::string Text(const std::string& strId) const override;
    void SetText(const std::string& strId, const std::string& strValue) override;
    bool IsChanged(const std::string& strId) const override;
    bool Refuse(const std::string& strReason, const std::string& strId) override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    struct Row
    {
        /* Its strValue stays as loaded; IsChanged compares against it. */
        FormField field;
        QWidget* pWidget;
    };

    const Row* FindRow(const std::string& strId) const;
    void OnEdited(const std::string& strId);
    void UpdateShownRows(bool bForce);
    void UpdateKeys();
    void Save();

    FormSpec m_spec;
    CFrameSetting* const m_pFrame;
    std::vector<Row> m_vecRows;
    /* Points into m_vecRows in frame order, so a position here is also the frame's index. */
    std::vector<const Row*> m_vecShown;
};
