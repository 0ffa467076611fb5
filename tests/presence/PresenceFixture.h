/*
 * Registers the fixture itself as a viewer and gathers what it is told: calls are counted and
 * contacts merged into one map, so that a test can compare a viewer's picture with the model's
 * own.
 */
#pragma once

#include <paramdb/ConfigParser.h>
#include <presence/PresenceController.h>
#include <presence/PresenceModel.h>
#include <testsupport/RuntimeFixture.h>

/// A registered viewer that keeps what it is handed.
class PresenceFixture : public RuntimeFixture, public CPresenceViewer
{
protected:
    PresenceFixture() { Presence_RegisterViewer(this); }
    ~PresenceFixture() override { CPresenceController::ReleaseInstance(); }

    void OnPresenceChanged(const PresenceMap* pChanged) override
    {
        ++m_nViewerCalls;
        // Entries are only added or overwritten: a contact that a later map leaves out keeps its
        // last state here.
        for (const auto& [strJid, info] : *pChanged)
            m_seen[strJid] = info;
    }

    static CPresenceModel& Model() { return *CPresenceModel::GetInstance(); }

    static std::string RosterPush(const std::string& strItem, const std::string& strFrom = "")
    {
        // An empty strFrom leaves the attribute out, rather than writing an empty one.
        return "<iq type='set'" + (strFrom.empty() ? "" : " from='" + strFrom + "'") +
               "><query xmlns='jabber:iq:roster'><item " + strItem + "/></query></iq>";
    }

    int m_nViewerCalls = 0;
    PresenceMap m_seen;
};
