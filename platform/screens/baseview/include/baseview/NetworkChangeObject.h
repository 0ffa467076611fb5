#pragma once

/// Remembers that a page saved network settings which only take effect after a restart. GUI thread only.
class CNetworkChangeObject
{
public:
    void SetNetworkChangeFlag(bool bChanged) { m_bChanged = bChanged; }
    bool GetNetworkChangeFlag() const { return m_bChanged; }

private:
    bool m_bChanged = false;
};

CNetworkChangeObject* GetNetworkChangeObjectInstance();
