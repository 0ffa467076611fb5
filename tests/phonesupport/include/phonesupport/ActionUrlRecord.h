#pragma once

#include <callcore/ActionUrlData.h>
#include <eventhooks/ActionUR.h>
#include <phonesupport/Spy.h>

#include <utility>

/// Keeps the action URL events that come with data, in place of requesting them. The program needs
///
///     SPY_ON(bool, ActionUR_SendUrlAndData, (int nEvent, const ActionUrlData& data), (nEvent, data))
class ActionUrlRecord
{
public:
    ActionUrlRecord()
    {
        Spy::Replace("ActionUR_SendUrlAndData", [pEvents = m_pEvents](int nEvent, const ActionUrlData& data) {
            std::string strEvent = std::to_string(nEvent);
            for (const std::string& strField :
                 {data.strActiveUrl, data.strForwardAccount, data.strForwardTarget, data.strForwardTime})
                strEvent += strField.empty() ? "" : " " + strField;
            pEvents->push_back(strEvent);
            return true;
        });
    }

    /// The events since the last take, each as its number followed by the account's URI and the forward fields.
    std::vector<std::string> Take() { return std::exchange(*m_pEvents, {}); }

private:
    std::shared_ptr<std::vector<std::string>> m_pEvents = std::make_shared<std::vector<std::string>>();
};
