#include "SetupFixture.h"
#include "network/DlgZeroNetwork.h"
#include "network/DlgZeroNetworkX_Mode.h"
#include "network/DlgZeroNetwork_VLAN.h"
#include "network/DlgZeroNetwork_VPN.h"

#include <baseview/NetworkChangeObject.h>
#include <paramdb/ConfigFiles.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

namespace
{

/// The selector of a sub-page: each item as "label = type value", then the current item.
std::vector<std::string> DescribeSelector(const QWidget& page)
{
    const auto* pSelector = page.findChild<QComboBox*>();
    std::vector<std::string> vecItems;
    for (int nItem = 0; nItem < pSelector->count(); ++nItem)
    {
        const QVariant value = pSelector->itemData(nItem, Qt::UserRole);
        std::string strValue = "nothing";
        if (value.isValid())
            strValue = value.metaType().name() + std::string(" ") +
                       (value.typeId() == QMetaType::Bool ? (value.toBool() ? "true" : "false")
                                                          : std::to_string(value.toInt()));
        vecItems.push_back(pSelector->itemText(nItem).toStdString() + " = " + strValue);
    }
    vecItems.push_back("current: " + (pSelector->currentIndex() < 0 ? "none" : pSelector->currentText().toStdString()));
    return vecItems;
}

using PageMaker = std::unique_ptr<CDlgBaseSubPage> (*)(QWidget* pParent);

template <class Page>
std::unique_ptr<CDlgBaseSubPage> MakePage(QWidget* pParent)
{
    return std::make_unique<Page>(pParent);
}

class SetupNetwork : public SetupFixture
{
protected:
    void OpenPage()
    {
        StartPhone();
        PressSoftKey("OK");
    }

    static bool IsRebootDue() { return GetNetworkChangeObjectInstance()->GetNetworkChangeFlag(); }

    void ExpectSaved()
    {
        PressSoftKey("Next");
        EXPECT_THAT(Texts(), Contains("Server URL"));
        EXPECT_TRUE(IsRebootDue());
    }

    void ExpectRefused(const std::string& strMessage, const std::string& strRow)
    {
        const auto before = Root().Read(cfg::kSystemIni);
        PressSoftKey("Next");
        EXPECT_EQ(Screen().strBoxTitle, "Warning");
        EXPECT_EQ(BoxText(), strMessage);
        Advance(1000);
        EXPECT_EQ(Screen().strFocus, strRow);
        EXPECT_EQ(Root().Read(cfg::kSystemIni), before);
        EXPECT_FALSE(IsRebootDue());
    }

    struct Mistake
    {
        const char* pszRow;
        const char* pszWrong;
        const char* pszMessage;
        const char* pszRight;
    };

    /// Makes and corrects each mistake in turn.
    void WorkThrough(std::initializer_list<Mistake> mistakes)
    {
        for (const Mistake& mistake : mistakes)
        {
            SCOPED_TRACE(mistake.pszMessage);
            Fill(mistake.pszRow, mistake.pszWrong);
            Press(PHONE_KEY_UP);
            ExpectRefused(mistake.pszMessage, mistake.pszRow);
            Enter(mistake.pszRight);
        }
    }
};

TEST_F(SetupNetwork, AStaticAddressIsCheckedFieldByFieldAndSaved)
{
    ChangeBoard([](auto& board) { board.strOtherHosts = "192.168.1.9"; });
    OpenPage();
    EXPECT_THAT(SoftKeys(), ElementsAre("Back", "", "Switch", "Next"));
    Shot("setup-network");
    Pick("IPv4 WAN Type", "Static IP");
    EXPECT_EQ(Screen().strFocus, "IPv4 WAN Type");
    WorkThrough({{"IPv4 IP", " 192.168.1.50", "IP address is invalid!", ""},
                 {"IPv4 IP", "192.168.1.9", "IP address has been used!", "192.168.1.50"},
                 {"IPv4 Subnet Mask", "255.0.255.0", "Subnet mask is invalid!", "255.255.255.0"},
                 {"IPv4 Gateway", "", "Gateway is invalid!", "192.168.1.1"},
                 {"IPv4 Pri.DNS", "1.2.3", "Pri.DNS is invalid!", "192.168.1.2"},
                 {"IPv4 Sec.DNS", "1.2.3.256", "Sec.DNS is invalid!", "  "}});
    EXPECT_THAT(SoftKeys(), ElementsAre("Back", "123", "Delete", "Next"));
    Shot("setup-network-static");
    ExpectSaved();
    EXPECT_EQ(Int(cfg::NetworkWanType), 2);
    EXPECT_EQ(Text(cfg::NetworkWanStaticIp), "192.168.1.50");
    EXPECT_EQ(Text(cfg::NetworkWanStaticMask), "255.255.255.0");
    EXPECT_EQ(Text(cfg::NetworkWanStaticGateWay), "192.168.1.1");
    EXPECT_EQ(Text(cfg::NetworkWanStaticPriDns), "192.168.1.2");
    EXPECT_EQ(Text(cfg::NetworkWanStaticSecDns), "");
}

TEST_F(SetupNetwork, OnlyTheFamiliesInUseAreCheckedAndSaved)
{
    OpenPage();
    Pick("IP Mode", "IPv4 & IPv6");
    Pick("IPv4 WAN Type", "Static IP");
    Pick("IPv6 WAN Type", "Static IP");
    EXPECT_EQ(Screen().strFocus, "IPv6 WAN Type");
    ExpectRefused("IP address is invalid!", "IPv4 IP");

    Pick("IP Mode", "IPv6");
    WorkThrough({{"IPv6 IP", "192.168.1.50", "IP address is invalid!", "2001:db8:1111:2222:3333:4444:5555:6666"},
                 {"IPv6 IP Prefix", "129", "IPv4 Subnet mask is invalid!", "48"},
                 {"IPv6 Default Gateway", ":::", "Gateway is invalid!", "2001:db8::1"}});
    Shot("setup-network-ipv6");
    ExpectSaved();
    EXPECT_EQ(Int(cfg::NetworkIPAddressMode), 1);
    EXPECT_EQ(Int(cfg::NetworkIPv6WANType), 1);
    EXPECT_EQ(Text(cfg::NetworkIPv6WanIP), "2001:db8:1111:2222:3333:4444:5555:6666");
    EXPECT_EQ(Text(cfg::NetworkIPv6Prefix), "48");
    EXPECT_EQ(Int(cfg::NetworkWanType), 0);
}

TEST_F(SetupNetwork, ChoosingIPv4AfterAnotherModeIsSaved)
{
    ChangeBoard([](auto& board) { board.nIpMode = NET_MODE_IPV6; });
    configParser_SetConfigInt(cfg::NetworkIPAddressMode, NET_MODE_IPV6);
    OpenPage();
    EXPECT_THAT(Texts(), Contains("IPv6"));
    Pick("IP Mode", "IPv4");
    ExpectSaved();
    EXPECT_EQ(Int(cfg::NetworkIPAddressMode), NET_MODE_IPV4);
}

TEST_F(SetupNetwork, TheVlanIsCheckedAndLeavesThePcPortAlone)
{
    configParser_SetConfigInt(cfg::VlanPcVid, 77);
    OpenPage();
    Pick("WAN Port VLAN", "Enabled");
    EXPECT_EQ(Screen().strFocus, "WAN Port VLAN");
    WorkThrough({{"VID Number", "", "VID nubmer is invalid!", ""},
                 {"VID Number", "0", "VID number should be 1-4094!", ""},
                 {"VID Number", "4095", "VID number should be 1-4094!", "100"},
                 {"Priority", "", "Priority is invalid!", ""},
                 {"Priority", "8", "Priority should be 0-7!", "55"}});
    Shot("setup-network-vlan");
    ExpectSaved();
    EXPECT_EQ(Int(cfg::VlanWanSwitch), 1);
    EXPECT_EQ(Int(cfg::VlanWanVid), 100);
    EXPECT_EQ(Int(cfg::VlanWanPriority), 5);
    EXPECT_EQ(Int(cfg::VlanPcVid), 77);
}

TEST_F(SetupNetwork, AnUntouchedPageChangesNothingAndUnsavedEditsAreDropped)
{
    configParser_SetConfigInt(cfg::VlanWanVid, 100);
    configParser_SetConfigInt(cfg::VlanWanPriority, 5);
    configParser_SetConfigInt(cfg::Network802_1XMode, 1);
    configParser_SetConfigString(cfg::Network802_1XIdentity, std::string(120, 'x'));
    OpenPage();
    const auto before = Root().Read(cfg::kSystemIni);
    Pick("IPv4 WAN Type", "PPPoE");
    Fill("Identity", "other");
    PressSoftKey("Back");
    PressSoftKey("OK");
    EXPECT_EQ(Screen().strFocus, "IP Mode");

    PressSoftKey("Next");
    EXPECT_THAT(Texts(), Contains("Server URL"));
    EXPECT_FALSE(IsRebootDue());
    EXPECT_EQ(Root().Read(cfg::kSystemIni), before);
}

TEST_F(SetupNetwork, PppoeSwitchesTheVlanOffAndWhatWasSavedStillGetsItsReboot)
{
    configParser_SetConfigInt(cfg::VlanWanSwitch, 1);
    configParser_SetConfigInt(cfg::VlanWanVid, 100);
    OpenPage();
    Pick("IPv4 WAN Type", "PPPoE");
    WorkThrough({{"PPPoE User", "", "User name is invalid!", " ann "}});
    Fill("PPPoE PWD", "pin ");
    PressSoftKey("Next");
    EXPECT_EQ(BoxText(), "VLAN unsupported in PPPoE!");
    Shot("setup-network-pppoe");
    EXPECT_EQ(Int(cfg::VlanWanSwitch), 0);
    Advance(3000);

    Pick("WAN Port VLAN", "Disabled");
    ExpectSaved();
    EXPECT_EQ(Int(cfg::NetworkWanType), 1);
    EXPECT_EQ(Text(cfg::NetworkPppoeUser), "ann");
    EXPECT_EQ(Text(cfg::NetworkPppoePin), "pin");
    EXPECT_EQ(Int(cfg::VlanWanVid), 100);
}

TEST_F(SetupNetwork, PortAuthenticationIsSavedOnceTheVpnHasItsFile)
{
    OpenPage();
    Pick("802.1x Mode", "EAP-MD5");
    EXPECT_EQ(Screen().strFocus, "802.1x Mode");
    Fill("Identity", "ann");
    Fill("Password", "secret");
    Pick("VPN Active", "Enabled");
    EXPECT_THAT(Texts(), Not(Contains("secret")));
    Shot("setup-network-8021x");
    ExpectRefused("Please upload VPN config file firstly!", "VPN Active");

    Root().Write("/config/openvpn/vpn.cnf", "client\n");
    ExpectSaved();
    EXPECT_EQ(Int(cfg::Network802_1XMode), 1);
    EXPECT_EQ(Text(cfg::Network802_1XIdentity), "ann");
    EXPECT_EQ(Text(cfg::Network802_1XMD5Passwd), "secret");
    EXPECT_EQ(Int(cfg::VpnSwitch), 1);
}

TEST_F(SetupNetwork, ThePageHasNoWindowOfItsOwnAndAnEscapeThatReachesItLeavesItShown)
{
    OpenPage();
    const auto children = UIManager_GetTopWindow()->findChildren<QWidget*>();
    const auto itPage = std::ranges::find_if(children, [](QWidget* p) { return dynamic_cast<CDlgZeroNetwork*>(p); });
    ASSERT_NE(itPage, children.end());
    QWidget* pPage = *itPage;
    EXPECT_EQ(pPage->windowFlags().toInt(), (Qt::SubWindow | Qt::FramelessWindowHint).toInt());

    // A running phone makes the PC's Escape its Cancel key before any widget sees it; here it comes as it is.
    for (const QEvent::Type eType : {QEvent::KeyPress, QEvent::KeyRelease})
    {
        QKeyEvent escape(eType, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(pPage, &escape);
    }
    EXPECT_TRUE(pPage->isVisible());
    EXPECT_THAT(Texts(), Contains("IP Mode"));
}

TEST_F(SetupNetwork, EachSelectorItemHoldsItsValueAndOnlyTheVpnSwitchStartsOnAnItem)
{
    StartPhone();
    QWidget parent;
    EXPECT_THAT(DescribeSelector(CDlgZeroNetwork_VLAN(&parent)),
                ElementsAre("Disabled = bool false", "Enabled = bool true", "current: none"));
    EXPECT_THAT(DescribeSelector(CDlgZeroNetworkX_Mode(&parent)),
                ElementsAre("Disabled = Network802DotxModeType 0", "EAP-MD5 = Network802DotxModeType 1",
                            "EAP-TLS = Network802DotxModeType 2", "PEAP-MSCHAPV2 = Network802DotxModeType 3",
                            "EAP-TTLS/EAP-MSCHAPv2 = Network802DotxModeType 4", "current: none"));
    EXPECT_THAT(DescribeSelector(CDlgZeroNetwork_VPN(&parent)),
                ElementsAre("Disabled = bool false", "Enabled = bool true", "current: Disabled"));
}

TEST_F(SetupNetwork, ASubPageLoadsTheItemOfTheStoredValueAndSavesTheValueOfTheChosenOne)
{
    const struct
    {
        PageMaker fnMake;
        const char* pszKey;
        int nStored;
        const char* pszLoaded;
        const char* pszChosen;
        int nSaved;
    } CASES[] = {
        {MakePage<CDlgZeroNetwork_VLAN>, cfg::VlanWanSwitch, 1, "Enabled", "Disabled", 0},
        {MakePage<CDlgZeroNetwork_VLAN>, cfg::VlanWanSwitch, 0, "Disabled", "Enabled", 1},
        {MakePage<CDlgZeroNetworkX_Mode>, cfg::Network802_1XMode, 3, "PEAP-MSCHAPV2", "EAP-TTLS/EAP-MSCHAPv2", 4},
        {MakePage<CDlgZeroNetworkX_Mode>, cfg::Network802_1XMode, 4, "EAP-TTLS/EAP-MSCHAPv2", "EAP-TLS", 2},
        {MakePage<CDlgZeroNetwork_VPN>, cfg::VpnSwitch, 1, "Enabled", "Disabled", 0},
        {MakePage<CDlgZeroNetwork_VPN>, cfg::VpnSwitch, 0, "Disabled", "Enabled", 1},
    };
    StartPhone();
    QWidget parent;
    for (const auto& test : CASES)
    {
        SCOPED_TRACE(std::string(test.pszKey) + " " + test.pszLoaded);
        configParser_SetConfigInt(test.pszKey, test.nStored);
        const std::unique_ptr<CDlgBaseSubPage> pPage = test.fnMake(&parent);
        ASSERT_TRUE(pPage->LoadPageData());
        auto* pSelector = pPage->findChild<QComboBox*>();
        EXPECT_EQ(pSelector->currentText().toStdString(), test.pszLoaded);

        pSelector->setCurrentIndex(pSelector->findText(test.pszChosen));
        EXPECT_TRUE(pPage->SavePageData());
        EXPECT_EQ(Int(test.pszKey), test.nSaved);
    }
}

TEST_F(SetupNetwork, StoredValuesOutOfRangeAreReplacedByWhatThePageShows)
{
    ChangeBoard([](auto& board) { board.nIpMode = 9; });
    configParser_SetConfigInt(cfg::NetworkIPAddressMode, 2);
    configParser_SetConfigInt(cfg::NetworkWanType, 9);
    configParser_SetConfigInt(cfg::Network802_1XMode, -3);
    OpenPage();
    ExpectSaved();
    EXPECT_EQ(Int(cfg::NetworkIPAddressMode), 2);
    EXPECT_EQ(Int(cfg::NetworkWanType), 0);
    EXPECT_EQ(Int(cfg::Network802_1XMode), 0);
}

} // namespace
