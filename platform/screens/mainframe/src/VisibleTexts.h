#pragma once

#include <string>
#include <vector>

class QWidget;

/// Appends what `pRoot` paints itself, which its accessible description gives, then the texts of the visible widgets
/// inside it, from top left to bottom right.
void AppendVisibleTexts(const QWidget* pRoot, std::vector<std::string>& vecTexts);
/// Appends one line for each visible child of `pRoot` that shows any text, in the same order: the child's texts from
/// top to bottom, joined by spaces. So a line key's lamp stays on the line of that key's label.
void AppendTextsByChild(const QWidget* pRoot, std::vector<std::string>& vecLines);
