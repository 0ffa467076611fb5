#pragma once

#include <baseview/FormPage.h>

class QWidget;

/// The line edit, selector or label for a field, holding its value. `fnEdited` runs when the user changes it.
QWidget* CreateFieldWidget(const FormField& field, QWidget* pParent, std::function<void()> fnEdited);

std::string GetFieldValue(const QWidget* pWidget);
void SetFieldValue(QWidget* pWidget, const std::string& strValue);
