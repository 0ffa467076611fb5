#pragma once

#include <string>
#include <vector>

class QWidget;

/// Appends the texts of the visible widgets inside `pRoot`, from top left to bottom right.
void AppendVisibleTexts(const QWidget* pRoot, std::vector<std::string>& vecTexts);
