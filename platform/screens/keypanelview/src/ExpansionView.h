#pragma once

#include "KeyFace.h"

/// Keeps the display and the lamps of one expansion module in step with its keys, and turns its buttons into presses.
///
/// The module stores the labels of both its pages but has only one lamp for each button. The two buttons after the
/// keys choose the page. Only what has changed is sent.
class CExpansionView
{
public:
    /// For a module that has just been initialised, and so is blank and on its first page.
    CExpansionView(int nModule, const KeyFaces& faces) : m_nModule(nModule), m_faces(faces) {}

    void Redraw(bool bPageTips);
    /// Takes the number that the key scan gives the button.
    void OnButton(int nButton, bool bDown);

private:
    static constexpr int KEYS_PER_PAGE = DSSKEYINFO::KEYS_PER_EXP_PAGE;
    static constexpr int PAGE_COUNT = DSSKEYINFO::KEYS_PER_EXP_MODULE / KEYS_PER_PAGE;

    void ShowPage(int nPage);
    void SetLabel(int nKeyIndex, const std::string& strLabel);
    void SetLamp(int nButton, const LampState& lamp);
    LampState FindFlashingLamp(int nPage) const;

    const int m_nModule;
    const KeyFaces& m_faces;
    int m_nPage = 0;
    std::array<std::string, DSSKEYINFO::KEYS_PER_EXP_MODULE> m_labels;
    std::array<LampState, KEYS_PER_PAGE + PAGE_COUNT> m_lamps;
};
