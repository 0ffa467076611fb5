#pragma once

#include <QColor>
#include <QString>

#include <string>

// Small tools for building screens.

class QComboBox;
class QLineEdit;
class QWidget;

inline QString toQString(const std::string& strUtf8)
{
    return QString::fromStdString(strUtf8);
}

/// The text in the current language.
QString Translate(const std::string& strText);

/// Weights on the scale of 0 to 99 that the screens use.
inline constexpr int FONT_WEIGHT_NORMAL = 50;
inline constexpr int FONT_WEIGHT_BOLD = 75;

void setFontStyle(int nPointSize, int nWeight, QWidget* pWidget, bool bAntialias = true);

enum FONT_COLOR_ROLE : int
{
    FONT_COLOR_INPUT = 0, ///< what is typed into a field
    FONT_COLOR_LABEL = 1,
};

/// `Qt::color0` stands for the theme's text colour.
void SetWgtFontColor(QWidget* pWidget, int nRole, Qt::GlobalColor eColor);
void SetWgtFontColor(QWidget* pWidget, int nRole, const QColor& color);
void SetWgtBackground(QWidget* pWidget, const QColor& color);

void SetLineEditStyle(QLineEdit* pEdit);
/// The look of a field that cannot be edited.
void SetLineEditStype(QLineEdit* pEdit);
void SetComboBoxStyle(QComboBox* pComboBox);
/// Moves a selector on by some items, round and round.
void StepComboBox(QComboBox* pComboBox, int nSteps);
