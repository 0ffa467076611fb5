/*
 * Lets a test run a search that answers through callbacks and compare its hits as plain strings.
 * Sources are written to the configuration file and announced, and contacts go into the shared
 * contact model; both come before the search that should see them. Find empties the receiver,
 * starts the search with it as the callback, waits for the workers and returns the hits of the
 * answer that the receiver picks.
 */
#pragma once

#include <contacts/ContactGeneralModel.h>
#include <findall/SuperSearchApi.h>
#include <findall/SuperSearchCBData.h>
#include <phonesupport/PhoneFixture.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <workers/LdapAction.h>
#include <workers/TaskActionCallbackBase.h>

/// Keeps the answers of either search, with each hit as "name number".
struct SearchReceiver : NS_TA::CTaskActionCallbackBase
{
    struct Answer
    {
        int nType = 0;
        int nError = 0;
        int nTotal = 0;
        int nCount = 0;
        std::vector<std::string> vecHits{};
    };

    void OnTaskActionCallback(NS_TA::CTaskAction* pAction) override
    {
        // An action of neither kind below still leaves an answer, with its type and error set and
        // the other fields zero or empty.
        Answer answer{pAction->GetRequestType(), pAction->GetTaskActionErrorType()};
        if (const auto* pLdap = dynamic_cast<NS_TA::CLdapAction*>(pAction))
        {
            answer.nTotal = pLdap->GetTotalCount();
            for (const auto& hit : pLdap->GetDataList())
                answer.vecHits.push_back(hit.strName + ' ' + hit.strNumber);
        }
        else if (const auto* pPage = dynamic_cast<NS_SS::CSuperSearchCBData*>(pAction))
        {
            answer.nTotal = pPage->GetTotalCount();
            answer.nCount = pPage->GetSearchCount();
            for (const auto& hit : pPage->GetResultList().listItem)
                answer.vecHits.push_back(hit.strName + ' ' + hit.strNumber);
        }
        vecAnswers.push_back(answer);
    }

    /// The newest that carries hits or an error.
    Answer Last() const
    {
        for (auto it = vecAnswers.rbegin(); it != vecAnswers.rend(); ++it)
        {
            // Answers of this type are stored but passed over. If there is no other, the made-up
            // hit below is returned, so a test that expects an empty list fails when nothing came.
            if (it->nType != NS_TA::TA_REQUEST_SUPER_SEARCH)
                return *it;
        }
        return {.vecHits = {"no answer"}};
    }

    std::vector<Answer> vecAnswers;
};

class SearchFixture : public PhoneFixture
{
protected:
    SearchFixture() { AddAccount(0, "100"); }

    /// In search order, each without its "_search".
    void UseSources(const std::vector<std::string>& vecSources)
    {
        // For {"a", "b"} the file lists b_search with priority 2 and then a_search with priority
        // 1.
        std::string strItems;
        int nPriority = 0;
        // Last first, so that it is the priority that orders them.
        for (const std::string& strSource : vecSources)
            strItems.insert(0, "<item id_name='" + strSource + "_search' enable='1' priority='" +
                                   std::to_string(++nPriority) + "'/>");
        Root().Write("/config/data/super_search.xml",
                     "<root_super_search><item id_name='ldap_search'/>" + strItems + "</root_super_search>");
        // The file has to be in place before this, since the message tells that it has changed.
        Broadcast(BROAD_MSG_CONFIG_CHANGE, ST_SUPERSEARCH);
    }

    static void AddContact(const std::string& strName, const std::string& strOffice, const std::string& strMobile = "")
    {
        NS_DIRECTORY::CContactGeneralModel::GetInstance()->AddContact({.m_strDisplayName = strName,
                                                                       .m_strGroupName = GROUP_NAME_ALL_CONTACTS,
                                                                       .m_strOfficeNumber = strOffice,
                                                                       .m_strMobileNumber = strMobile});
    }

    /// The hits of the last page that comes while the clock stands still.
    std::vector<std::string> Find(const std::string& strKey, int nFrom = 0, int nCount = 10)
    {
        // Without this, an answer to an earlier search could be returned when the new one brings
        // none.
        m_receiver.vecAnswers.clear();
        EXPECT_TRUE(SuperSearch_SearchUnion(strKey, nFrom, nCount, &m_receiver));
        EXPECT_TRUE(WaitForWorkers());
        return m_receiver.Last().vecHits;
    }

    SearchReceiver m_receiver;
};
