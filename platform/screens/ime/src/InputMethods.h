#pragma once

#include <QString>

/// Whether the keys of a method type themselves. A name that is not known does.
bool IsDigitMethod(const QString& strMethod);

/// The characters that repeated presses of a dial-pad key go through.
QString GetKeyCharacters(const QString& strMethod, int iKey);
