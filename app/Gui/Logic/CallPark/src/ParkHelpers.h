#pragma once

#include <memory>
#include <string>

/// One request of the call logic, from its start until its last command has gone to the runner. The manager owns it.
class CCallParkHelperBase : public std::enable_shared_from_this<CCallParkHelperBase>
{
public:
    CCallParkHelperBase();
    virtual ~CCallParkHelperBase() = default;

    unsigned GetHelperID() const { return m_uId; }

    /// The lookup has found the server's id of the call.
    virtual void ProcessCallIDCallBack(const std::string& /*strCallId*/) {}
    /// Asks the manager, through the message queue, to delete this helper.
    void OnProcessCmdFinish() const;

protected:
    /// The lookup finishes the helper when it ends.
    void LookUpCall(int nLocalCallId, const std::string& strRemoteNumber, int nAccountId);

    int m_nLocalCallId = 0;
    int m_nAccountId = -1;

private:
    const unsigned m_uId;
};

class CCallParkCmdHelper : public CCallParkHelperBase
{
public:
    void DoCallPark(int nLocalCallId, const std::string& strExtension, const std::string& strRemoteNumber,
                    int nAccountId);
    void ProcessCallIDCallBack(const std::string& strCallId) override;

private:
    std::string m_strExtension;
};

class CGroupCallParkCmdHelper : public CCallParkHelperBase
{
public:
    void DoGroupCallPark(int nLocalCallId, const std::string& strRemoteNumber, int nAccountId);
    void ProcessCallIDCallBack(const std::string& strCallId) override;
};

class CRetrieveParkCmdHelper : public CCallParkHelperBase
{
public:
    void DoRetrieveParkPark(const std::string& strExtension, int nAccountId);
};
