/*
 * Gives tests short calls to the contact model and the call log of a phone that runs in the test
 * process. Contacts are added by name, mobile number and group, and read back as plain lists of
 * names that keep the order of the page, so a test can compare order as well as content. The
 * derived StartedContacts also stores an account and starts the phone; fixtures built on it call
 * its SetUp before they add contacts.
 */
#pragma once

#include <phonesupport/PhoneFixture.h>

#include <callcore/CallLogAddItemData.h>
#include <contacts/ContactGeneralModel.h>
#include <contacts/DirectoryApi.h>
#include <history/CallLogApi.h>
#include <history/CallLogModel.h>
#include <kva/DeviceFiles.h>
#include <kva/Registry.h>
#include <protocol/ConfigSections.h>
#include <protocol/SystemMessages.h>
#include <sundry/ContactError.h>

using namespace testing;

/// The whole phone, with short ways to its local contacts and its call log.
class ContactsFixture : public PhoneFixture
{
public:
    using Names = std::vector<std::string>;

    // Both lists lie in /config/data, the folder that SetWritable moves away.
    static constexpr char CONTACT_FILE[] = "/config/data/contact_list.xml";
    static constexpr char GROUP_FILE[] = "/config/data/contact_group_list.xml";
    static constexpr char RING[] = "/phone/resource/sysdata/sound/Ring2.wav";

    static NS_DIRECTORY::CContactGeneralModel& Model() { return *NS_DIRECTORY::CContactGeneralModel::GetInstance(); }
    static NS_CALLLOG::CCallLogModel& Calls() { return *NS_CALLLOG::CCallLogModel::GetInstance(); }

    static ContactGeneralItemData Contact(const std::string& strName, const std::string& strMobile = "",
                                          const std::string& strGroup = GROUP_NAME_ALL_CONTACTS)
    {
        // Fields that are not named here keep their defaults.
        return {.m_strDisplayName = strName, .m_strGroupName = strGroup, .m_strMobileNumber = strMobile};
    }

    static void Add(const std::string& strName, const std::string& strMobile = "",
                    const std::string& strGroup = GROUP_NAME_ALL_CONTACTS)
    {
        // A negative result means the contact was refused. A failed ASSERT returns from this
        // helper only; the calling test goes on.
        ASSERT_GE(Model().AddContact(Contact(strName, strMobile, strGroup)), 0) << strName;
    }

    static ContactGeneralItemData Stored(const std::string& strName)
    {
        ContactGeneralItemData data;
        // An unknown name fails the test but still returns the data object, so the caller's
        // comparison runs as well.
        EXPECT_TRUE(Directory_GetContactDataByName(&data, strName.c_str())) << strName;
        return data;
    }

    static Names NamesIn(const PagedList<ContactGeneralItemData>& page)
    {
        Names names;
        for (const ContactGeneralItemData& contact : page.m_listData)
            names.push_back(contact.m_strDisplayName);
        return names;
    }

    static Names Members(const std::string& strGroup = GROUP_NAME_ALL_CONTACTS)
    {
        ContactGeneralItemListData page;
        EXPECT_TRUE(Model().GetContactList(&page, strGroup)) << strGroup;
        return NamesIn(page);
    }

    static Names Groups()
    {
        Names names;
        // The count is asked again on each round, and the names come in the directory's own order.
        for (int i = 0; i < Directory_GetLocalGroupCount(); ++i)
            names.push_back(Directory_GetGroupNameByIndex(i));
        return names;
    }

    /// The recorded error, which is then cleared.
    static int TakeError() { return CommonUnits_SetErrorId(CONTACT_ERR_NONE); }

    /// Each call is logged a second after the one before.
    int LogCall(CALL_TYPE eType, const std::string& strNumber, const std::string& strName = "")
    {
        CallLogAddItemData call;
        call.eType = eType;
        // Counts up before use, so the first call is logged at 1'700'000'001 and no two calls of a
        // test share a start time.
        call.iStartTime = ++m_nLastCallTime;
        call.strRemoteNumber = strNumber;
        call.strRemoteName = strName;
        return CallLog_AddLog(&call);
    }

    static Names Logged(CALL_LOG_LIST eList = CALL_LOG_ALL)
    {
        CallLogSimpleListData page;
        // The list is chosen through the action text that CallLogListAction makes from it.
        EXPECT_TRUE(Calls().GetLogListByClickAction(&page, CallLogListAction(eList)));
        Names names;
        for (const CallLogSimpleData& call : page.m_listData)
            names.push_back(call.m_strName);
        return names;
    }

    /// Takes the data folder away, so that every write fails, or puts it back.
    static void SetWritable(bool bWritable)
    {
        // Calls have to alternate: taking the folder away twice finds nothing to rename and fails.
        // A test that needs its files again must put it back itself.
        ASSERT_TRUE(bWritable ? DeviceFiles::Rename("/config/away", "/config/data")
                              : DeviceFiles::Rename("/config/data", "/config/away"));
    }

private:
    // Belongs to the fixture object, so it starts afresh for each test; this is why LogCall is not
    // static.
    int m_nLastCallTime = 1'700'000'000;
};

class StartedContacts : public ContactsFixture
{
protected:
    void SetUp() override
    {
        // The account is stored before the start so that the phone comes up with it. The records
        // are cleared last, which leaves a test with only the messages it causes.
        AddAccount(0, "100");
        StartPhone();
        ClearRecords();
    }
};
