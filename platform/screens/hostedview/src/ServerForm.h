#pragma once

#include <baseview/FormPage.h>

/// A form whose values live on the hosted server. It asks for them when it opens, offers its fields once they have
/// come, and closes when the server has taken the change. A change that fails stays on the screen for another try.
struct ServerForm
{
    std::string strTitle{};

    std::function<void()> fnQuery{}; ///< not given for something new, which has nothing to read
    unsigned uReadNotification = 0;
    /// Empty when the answer was of no use.
    std::function<std::vector<FormField>()> fnFields{};

    /// Starts the request, or refuses the input with false. Not given for a form that can only be read.
    std::function<bool(CFormPage& form)> fnSend{};
    unsigned uSavedNotification = 0;

    unsigned uFailureNotification = 0;
    int (msgObject::*pfnErrorCode)() const = &msgObject::SignedWParam;
    /// Drops the form's request. Called only while there is one.
    std::function<void()> fnCancel{};
};

void OpenServerForm(ServerForm spec);

/// A request's error code in the current language.
std::string DescribeRequestError(int nError);

FormField HostedNumberField(std::string strId, std::string strCaption, std::string strValue);
/// Refuses a number that the user has changed to something the server would not take. An empty one passes.
bool CheckHostedNumber(CFormPage& form, const std::string& strId);
