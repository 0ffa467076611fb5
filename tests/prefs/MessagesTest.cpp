#include "SettingsFixture.h"

#include <audiopath/Voice.h>
#include <baseview/BaseUI.h>
#include <kva/Clock.h>
#include <messagesview/MessageUI.h>
#include <misc/CharField.h>
#include <prefs/TextMessageController.h>
#include <prefs/TextMessageData.h>
#include <prefs/VoiceMailController.h>
#include <protocol/TextMessageHeader.h>

SPY_ON(void, voice_PlayTone, (TONE_TYPE eTone, int nMs, CHANNEL_MODE eMode, int nFlag), (eTone, nMs, eMode, nFlag))
SPY_ON(void, MessageUI_ReceivedNewMessage, (), ())

namespace
{

constexpr char STORE_FILE[] = "/config/data/text_message_list.xml";

class TextMessages : public SettingsFixture
{
protected:
    static CTextMessageController& Store() { return *CTextMessageController::GetInstance(); }

    static std::string Header()
    {
        TextMessageHeader header{};
        CopyToField(header.szDisplayName, "Bob");
        CopyToField(header.szUserName, "1002");
        CopyToField(header.szServer, PBX);
        return AsExtra(header);
    }

    void Receive(const std::string& strText, int nAccountId = 0)
    {
        Post(PHONE_MSG_INSTANCE_MESSAGE, nAccountId, std::ssize(strText), strText + Header());
    }

    /// Reads the whole box, and so marks it read.
    static std::vector<std::string> ReadBox(const char* pszBox)
    {
        std::vector<std::string> vecTexts;
        TextMsgItemDetailData message;
        while (Store().GetMessageDetail(&message, pszBox, static_cast<int>(vecTexts.size())))
            vecTexts.push_back(message.m_strText);
        return vecTexts;
    }

    static std::string Item(int nBox, int nTime, int nStatus = 2)
    {
        const std::string strTime = std::to_string(nTime);
        return "<item text='" + strTime + "' time='" + strTime + "' to_user_name='100' group_type='" +
               std::to_string(nBox) + "' status_type='" + std::to_string(nStatus) + "'/>";
    }

    void Load(const std::string& strItems)
    {
        Root().Write(STORE_FILE, "<root_message>" + strItems + "</root_message>");
        Post(BROAD_MSG_CONFIG_CHANGE, ST_SMS, 1);
    }
};

TEST_F(TextMessages, AReceivedMessageIsAnnouncedSavedAndRead)
{
    Receive("hello");
    EXPECT_EQ(StatusText(PS_TEXT_MESSAGES), "1");
    EXPECT_THAT(Spy::Calls("voice_PlayTone"), ElementsAre("voice_PlayTone(10, 500, 0, 1)"));
    EXPECT_THAT(Notifications().Last(SETTING_NOTIFY_TEXT_MESSAGE), IsMessage(SETTING_NOTIFY_TEXT_MESSAGE, 1, 0));
    EXPECT_THAT(Spy::Calls("MessageUI_ReceivedNewMessage"), SizeIs(1));
    EXPECT_EQ(Setting_GetAccountUnRead(0), 1);

    Advance(3000);
    Receive("again");
    Advance(1999);
    EXPECT_EQ(Root().Read(STORE_FILE), "");
    Advance(1);
    EXPECT_THAT(Root().Read(STORE_FILE),
                AllOf(HasSubstr(R"(from_name="Bob" from_user_name="1002")"), HasSubstr(R"(text="hello")"),
                      HasSubstr(R"(group_type="1" status_type="1")")));

    TextMsgItemDetailData message;
    ASSERT_TRUE(Store().GetMessageDetail(&message, "OpenSubPage(text_message_inbox)", 0));
    EXPECT_EQ(message.m_strText, "again");
    EXPECT_EQ(StatusText(PS_TEXT_MESSAGES), "2") << "the count stands until all are read";
    EXPECT_EQ(Store().GetFirstUnReadInMessageIndex(), 1);

    ReadBox(MESSAGE_INBOX_ACTION);
    EXPECT_EQ(StatusText(PS_TEXT_MESSAGES), std::nullopt);
    EXPECT_THAT(Notifications().Last(SETTING_NOTIFY_TEXT_MESSAGE), IsMessage(SETTING_NOTIFY_TEXT_MESSAGE, 0, 0));
    EXPECT_EQ(Store().GetFirstUnReadInMessageIndex(), -1);

    Post(BROAD_MSG_CONFIG_CHANGE, ST_SMS, 0);
    EXPECT_THAT(Root().Read(STORE_FILE), Not(HasSubstr(R"(status_type="1")"))) << "written at once when asked";
}

TEST_F(TextMessages, EventsShorterThanTheyClaimAreDropped)
{
    const std::string strWhole = "hello" + Header();
    Post(PHONE_MSG_INSTANCE_MESSAGE, 0, 5);
    for (const int nLength : {-1, 0, 6, INT32_MAX})
        Post(PHONE_MSG_INSTANCE_MESSAGE, 0, nLength, strWhole);
    EXPECT_THAT(ReadBox(MESSAGE_INBOX_ACTION), IsEmpty());

    Post(PHONE_MSG_INSTANCE_MESSAGE, 0, 2, std::string(1202, 'x'));
    TextMsgItemDetailData message;
    ASSERT_TRUE(Store().GetMessageDetail(&message, MESSAGE_INBOX_ACTION, 0));
    EXPECT_EQ(message.m_strFromUserName, std::string(100, 'x'));
}

TEST_F(TextMessages, AHugeTextIsKeptOnlyToItsBound)
{
    Receive(std::string(TEXT_MESSAGE_MOST_BYTES - 1, 'x') + "\u00e9" + std::string(1024 * 1024, 'y'));
    const std::vector<std::string> vecTexts = ReadBox(MESSAGE_INBOX_ACTION);
    ASSERT_THAT(vecTexts, SizeIs(1));
    EXPECT_EQ(vecTexts.front(), std::string(TEXT_MESSAGE_MOST_BYTES - 1, 'x')) << "not cut within a character";
    EXPECT_EQ(Log().Count("only the first"), 1u);
}

TEST_F(TextMessages, AMessageWaitsInTheOutboxUntilTheStackReportsSuccess)
{
    const std::pair<std::string, std::string> targets[] = {
        {"1002", "sip:1002@pbx.example"}, {"sip:1002", "sip:1002@pbx.example"}, {"ann@far", "sip:ann@far"}};
    int nTime = 0;
    for (const auto& [strTarget, strUri] : targets)
    {
        ASSERT_TRUE(Store().SendTheMessage({0, "h" + std::to_string(++nTime), strTarget, nTime}));
        const msgObject request = Sip().Last(SIP_REQ_TEXT_MESSAGE);
        EXPECT_THAT(request, IsMessage(SIP_REQ_TEXT_MESSAGE, 2, static_cast<int>(strUri.size())));
        EXPECT_EQ(request.ExtraText(2), strUri);
        EXPECT_EQ(request.GetExtraSize(), static_cast<int>(2 + strUri.size() + 1))
            << "the stack wants a zero at the end";
    }

    Post(PHONE_MSG_SMS_RESULT, 0, 1);
    EXPECT_THAT(ReadBox(MESSAGE_OUTBOX_ACTION), ElementsAre("h3", "h2", "h1"));
    Post(PHONE_MSG_SMS_RESULT, 0, 0);
    EXPECT_THAT(ReadBox(MESSAGE_SENT_ACTION), ElementsAre("h3"));

    EXPECT_FALSE(Store().SendTheMessage({42, "lost", "1002", 9}));
    EXPECT_THAT(ReadBox(MESSAGE_OUTBOX_ACTION), ElementsAre("lost", "h2", "h1"));
}

TEST_F(TextMessages, TheSentBoxKeepsItsLimitAndOrder)
{
    std::string strItems = Item(MESSAGE_BOX_OUTBOX, 975);
    for (int nTime = 1000; nTime > 400; nTime -= 10)
        strItems += Item(MESSAGE_BOX_SENT, nTime);
    Load(strItems + Item(5, 1) + Item(MESSAGE_BOX_INBOX, 1, 3));
    EXPECT_THAT(ReadBox(MESSAGE_INBOX_ACTION), IsEmpty());
    EXPECT_EQ(ReadBox(MESSAGE_SENT_ACTION).back(), "410") << "a full box takes even an older message";

    Post(PHONE_MSG_SMS_RESULT, 0, 0);
    const std::vector<std::string> vecSent = ReadBox(MESSAGE_SENT_ACTION);
    ASSERT_THAT(vecSent, SizeIs(50));
    EXPECT_EQ(vecSent[3], "975");
    EXPECT_EQ(vecSent.back(), "520");
}

TEST_F(TextMessages, RemovalAndPagingCountWithinTheBox)
{
    Load(Item(1, 4, 1) + Item(2, 9) + Item(1, 3, 1) + Item(1, 2, 1) + Item(1, 1, 1));
    TextMsgSimpListData page{.m_listData = {}, .m_nIndexFrom = 3, .m_nCountToGet = 2};
    ASSERT_TRUE(Store().GetMessageList(&page, MESSAGE_INBOX_ACTION));
    EXPECT_THAT(page.m_listData, SizeIs(1));
    EXPECT_EQ(page.m_nTotalCount, 4);

    EXPECT_FALSE(Store().RemoveAllMessage("OpenSubPage(text_message_other)"));
    EXPECT_FALSE(Store().RemoveMessage(MESSAGE_INBOX_ACTION, 4));
    EXPECT_TRUE(Store().RemoveMessageList(MESSAGE_INBOX_ACTION, {2, 0}));
    EXPECT_EQ(StatusText(PS_TEXT_MESSAGES), "2");
    EXPECT_EQ(Setting_GetAccountUnRead(0), 2);
    EXPECT_THAT(ReadBox(MESSAGE_INBOX_ACTION), ElementsAre("3", "1"));
    EXPECT_THAT(ReadBox(MESSAGE_DRAFTS_ACTION), ElementsAre("9"));
}

class TextMessagesWithAGap : public TextMessages
{
    void Configure() override { DeviceFiles::Remove(cfg::AccountFile(1)); }
};

TEST_F(TextMessagesWithAGap, AMissingAccountIsListedEmpty)
{
    Receive("hello");
    AccountTextMsgListData list;
    ASSERT_TRUE(Store().GetAccountMsgList(&list));
    EXPECT_THAT(list.m_listData, ElementsAre(FieldsAre("100", 1), FieldsAre("", 0), _, _));
}

TEST_F(TextMessages, SavingIsRetriedKeepsADamagedFileAndHappensAtExit)
{
    Root().Write(STORE_FILE, "<root_message><item");
    Receive("one");
    Block("/config/data");
    Advance(5000);
    Unblock("/config/data");
    Advance(5000);
    EXPECT_THAT(Root().Read(STORE_FILE), HasSubstr("one"));
    EXPECT_EQ(Root().Read(STORE_FILE + std::string(".damaged")), "<root_message><item");

    Receive("two <&>\n\"lines\"");
    CTextMessageController::ReleaseInstance();
    EXPECT_THAT(ReadBox(MESSAGE_INBOX_ACTION), ElementsAre("two <&>\n\"lines\"", "one"));
}

TEST_F(TextMessages, AMessageIsReadFromItsPopupAndAnswered)
{
    Receive("Lunch at one?");
    PressSoftKey("View");
    EXPECT_THAT(Texts(), Contains(HasSubstr("Lunch at one?")));
    Shot("message-read");

    PressSoftKey("Reply");
    MoveTo("Text");
    Enter("Yes");
    Shot("message-write");
    PressSoftKey("Send");
    EXPECT_EQ(Sip().Last(SIP_REQ_TEXT_MESSAGE).ExtraText(), "Yessip:1002@pbx.example");

    PressSoftKey("Back");
    Shot("message-inbox");
    PressSoftKey("Delete");
    Receive("Or two?");
    Press(PHONE_KEY_OK);
    EXPECT_THAT(ReadBox(MESSAGE_INBOX_ACTION), SizeIs(2)) << "the question was about another row";
}

TEST_F(TextMessages, ASentDraftLeavesTheDrafts)
{
    MessageUI_GotoNewMessageDlg();
    Enter("1002");
    PressSoftKey("Back");
    Advance(5000);
    MessageUI_CreateSubPage(MESSAGE_DRAFTS_ACTION, 0);
    Open("1002");
    MoveTo("Text");
    Enter("done");
    PressSoftKey("Send");
    EXPECT_THAT(ReadBox(MESSAGE_DRAFTS_ACTION), IsEmpty());
    EXPECT_THAT(ReadBox(MESSAGE_OUTBOX_ACTION), ElementsAre("done"));
}

using VoiceMail = SettingsFixture;

TEST_F(VoiceMail, NewMailIsAnnouncedWithTheFirstToneLate)
{
    Post(PHONE_MSG_NEW_VOICE_MESSAGE, 0, 3);
    EXPECT_EQ(StatusText(PS_VOICE_MAIL), "3");
    EXPECT_THAT(Notifications().Last(SETTING_NOTIFY_VOICE_MAIL), IsMessage(SETTING_NOTIFY_VOICE_MAIL, 1, 0));
    Advance(999);
    EXPECT_THAT(Spy::Calls("voice_PlayTone"), IsEmpty());
    Advance(1);
    EXPECT_THAT(Spy::Calls("voice_PlayTone"), ElementsAre("voice_PlayTone(9, 500, 0, 1)"));

    // While the pop-up is up, reports without new mail renew it once a second at most.
    Post(ACCOUNT_VOICE_MAIL_CHANGED, 0);
    Post(ACCOUNT_VOICE_MAIL_CHANGED, 0);
    EXPECT_THAT(Spy::Calls("voice_PlayTone"), SizeIs(2));
    EXPECT_EQ(Notifications().Count(SETTING_NOTIFY_VOICE_MAIL_COUNT), 1u);

    Post(PHONE_MSG_NEW_VOICE_MESSAGE, 0, 0);
    EXPECT_EQ(StatusText(PS_VOICE_MAIL), std::nullopt);
    EXPECT_THAT(Notifications().Last(SETTING_NOTIFY_VOICE_MAIL), IsMessage(SETTING_NOTIFY_VOICE_MAIL, 0, 0));
}

TEST_F(TextMessages, NoAlertToneInterruptsACall)
{
    TalkWith(77);
    Spy::Clear();
    Receive("hello");
    Post(PHONE_MSG_NEW_VOICE_MESSAGE, 0, 3);
    Advance(1000);
    EXPECT_EQ(StatusText(PS_TEXT_MESSAGES), "1");
    EXPECT_EQ(StatusText(PS_VOICE_MAIL), "3");
    EXPECT_THAT(Notifications().Last(SETTING_NOTIFY_VOICE_MAIL), IsMessage(SETTING_NOTIFY_VOICE_MAIL, 1, 0));
    EXPECT_THAT(Spy::Calls("voice_PlayTone"), IsEmpty());
}

TEST_F(VoiceMail, TheMessageKeyAsksForTheNumberAndThenCallsIt)
{
    ASSERT_TRUE(Setting_OnMsgKeyPress());
    Enter("*97");
    PressSoftKey("Save");
    ASSERT_TRUE(Setting_OnMsgKeyPress());
    Pump();
    EXPECT_THAT(Sip().Last(SIP_REQ_INVITE).ExtraText(), HasSubstr("*97"));
}

} // namespace
