#include "BrowserFixture.h"

#include "DlgXMLBrowser.h"
#include "region/DlgFormattedTextScreen.h"
#include "region/ListRegions.h"
#include "region/UIRegionImageScreen.h"
#include "region/UIRegionInput.h"
#include "region/UIRegionTextScreen.h"
#include "region/UIRegionTextStatus.h"
#include "widget/AutoResizeLab.h"
#include "widget/AutoResizeListView.h"
#include "widget/FrmTextMenu.h"
#include "widget/TextFitting.h"
#include "widget/XMLWidgetPool.h"

#include <ZVSTL/ZVList.h>
#include <idleview/CustomNotify.h>
#include <viewcore/ScreenLayout.h>

namespace
{

using BrowserWidgets = BrowserFixture;

template <class Region>
std::unique_ptr<CUIRegionBase> MakeRegion()
{
    return std::make_unique<Region>();
}

/// What a region holds and shows: its time-out, its soft keys and where each of its widgets is.
Strings Describe(const CUIRegionBase& region)
{
    Strings description{std::to_string(region.GetTimeout())};
    for (const SoftkeyParam& softkey : region.GetSoftkey())
        description.push_back(softkey.label);
    for (const QWidget* pWidget : region.findChildren<QWidget*>())
    {
        const QRect place = pWidget->geometry();
        const auto* pLabel = qobject_cast<const QLabel*>(pWidget);
        description.push_back(QString("%1 %2,%3 %4x%5 %6")
                                  .arg(pWidget->metaObject()->className())
                                  .arg(place.x())
                                  .arg(place.y())
                                  .arg(place.width())
                                  .arg(place.height())
                                  .arg(pLabel != nullptr ? pLabel->text() : "")
                                  .toStdString());
    }
    return description;
}

TEST(BrowserPaging, BreaksWhereTheHeightsFillAPage)
{
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{30, 30, 40, 50}, {3, 1}}, {{60, 50, 50}, {1, 2}}, {{150}, {0, 1}}, {{}, {}}};
    for (const auto& [vecHeights, vecExpected] : cases)
    {
        std::vector<int> vecPerPage;
        EXPECT_EQ(GetSumPage(100, vecHeights, vecPerPage), static_cast<int>(vecExpected.size()));
        EXPECT_EQ(vecPerPage, vecExpected);
    }
}

TEST(BrowserSoftKeys, ActionTextsGiveTypeAndUriBack)
{
    const auto parse = CDlgXMLBrowser::ToLogicSoftkeyAction;
    EXPECT_THAT(parse("13_http://h/a_b"), FieldsAre(13, "", "http://h/a_b"));
    EXPECT_THAT(parse("IME"), FieldsAre(11, "", ""));
    EXPECT_THAT(parse("x_1"), FieldsAre(0, "", "1"));
    EXPECT_THAT(parse("13"), FieldsAre(0, "", ""));
}

TEST_F(BrowserWidgets, TextsAreFittedToAWidth)
{
    const QFontMetrics metrics{QFont()};
    const int nWidth = metrics.horizontalAdvance("one two t");
    EXPECT_EQ(cutTextForWidth("one two three", metrics, nWidth, true), "one two t");
    EXPECT_EQ(cutTextForWidth("one two three", metrics, nWidth, false), "one two");
    EXPECT_EQ(cutTextForWidth("incomprehensible word", metrics, nWidth, false), "incomprehensible");
    EXPECT_EQ(cutTextForWidth("one two three", metrics, 0, true), "one two three");

    const int nDots = metrics.horizontalAdvance("...");
    EXPECT_EQ(replaceTextByWidth("one two three four", nWidth + nDots, metrics), "one two ...");
    EXPECT_EQ(replaceTextByWidth("one two t", nWidth, metrics), "one two t");
    EXPECT_EQ(replaceTextByWidth("one two", nDots, metrics), "one two");
    for (int nRoom = 1; nRoom < 60; ++nRoom)
        EXPECT_TRUE(replaceTextByWidth(QString("😀").repeated(20), nDots + nRoom, metrics).isValidUtf16());

    EXPECT_EQ(shortenUnbreakableRuns("one two three\nfour", nWidth, QFont()), "one two three\nfour");
    EXPECT_EQ(shortenUnbreakableRuns("one incomprehensible two", nWidth, QFont()),
              "one " + replaceTextByWidth("incomprehensible", nWidth, metrics) + " two");
}

TEST_F(BrowserWidgets, AMenuLineThatIsNoLineStandsForTheFirst)
{
    Push(Page("TextMenu", Item("A") + Item("B") + Item("C")));
    auto* pList = UIManager_GetTopWindow()->findChild<CFrmTextMenu*>();
    ASSERT_NE(pList, nullptr);
    const std::pair<int, std::string> CASES[] = {{1, "2.B"}, {3, "3.C"}, {8, "1.A"}, {-1, "1.A"}, {1000, "1.A"}};
    for (const auto& [nLine, strFocus] : CASES)
    {
        Press('3');
        pList->SetFocusItem(nLine);
        EXPECT_EQ(Screen().strFocus, strFocus) << nLine;
    }
}

TEST_F(BrowserWidgets, ALabelKeepsTheWordsThatFitAHeight)
{
    AutoResizeLab label(0, 30, nullptr);
    label.SetFixWidth(label.fontMetrics().horizontalAdvance("word w"));
    label.SetLabText("word word word word");
    EXPECT_EQ(label.height(), (label.CountTextHeight(label.text()) / 30 + 1) * 30);
    label.ResetSetTextByHeight(label.CountTextHeight("word word"));
    EXPECT_EQ(label.text(), "word word          ");
    label.ResetSetTextByHeight(label.FontlineSpacing() - 1);
    EXPECT_EQ(label.text(), "");
}

TEST_F(BrowserWidgets, ALabelIsAsHighForATextWhateverItShowedBefore)
{
    const QString strWraps = "several words that are far too long to stand beside the icon on one line of the label";
    const struct
    {
        bool bIcon;
        QString strText;
    } cases[] = {
        {false, strWraps},
        {false, QString("word ").repeated(12)},
        {true, strWraps},
    };
    for (const auto& [bIcon, strText] : cases)
    {
        AutoResizeLab label(200, 0, nullptr);
        label.SetDrawIcon(bIcon);
        label.SetLabText("hi");
        label.SetLabText(strText);
        const int nHeight = label.height();
        label.SetLabText(strText);
        EXPECT_EQ(label.height(), nHeight) << bIcon << " " << strText.toStdString();
    }
}

TEST_F(BrowserWidgets, AListViewReusesItsLabelsAndKeepsThemOffPageBreaks)
{
    AutoResizeListView view(100, nullptr);
    view.SetLabMinimumHeight(40);
    view.SetViewData(std::vector<LineData>(5), true);
    const AutoResizeLab* pFirst = view.findChild<AutoResizeLab*>();
    view.SetViewData(std::vector<LineData>(3), false);
    EXPECT_THAT(view.findChildren<AutoResizeLab*>(), ElementsAre(pFirst, _, _));
    EXPECT_EQ(view.height(), 120);

    view.ResetLabPosByHeight(100);
    EXPECT_EQ(view.findChildren<AutoResizeLab*>().back()->y(), 100);
    EXPECT_EQ(view.height(), 140);
}

TEST_F(BrowserWidgets, ThePoolHandsOutOnlyWidgetsThatNobodyElseHasTaken)
{
    CXMLWidgetPool& pool = *CXMLWidgetPool::GetInstance();
    QWidget region;
    QWidget stranger;
    AutoResizeLab* pFirst = pool.GetWidgetFromPool<AutoResizeLab>(&region);
    pool.PutWidget(pFirst);
    EXPECT_EQ(pool.GetWidgetFromPool<AutoResizeLab>(&region), pFirst);
    EXPECT_EQ(pFirst->parent(), &region);

    pool.PutWidget(pFirst);
    pFirst->setParent(&stranger);
    AutoResizeLab* pSecond = pool.GetWidgetFromPool<AutoResizeLab>(&region);
    EXPECT_NE(pSecond, pFirst);
    EXPECT_EQ(pFirst->parent(), &stranger);
    pool.PutWidget(pSecond);
}

TEST_F(BrowserWidgets, TheStatusRegionShowsTheLinesThatFit)
{
    ZVList<CustomNotify> listLines;
    for (int nLine = 0; nLine < 10; ++nLine)
        listLines.push_back({nLine % 3, 1, nLine + 1, nLine < 5 ? "/phone/resource/xml_pic/note.png" : "",
                             nLine == 3 ? Repeat("Größe ", 20) : "Строка " + std::to_string(nLine), ""});

    Push(TextPage("t"));
    CDlgXMLBrowser::Find()->UpdateUI({XET_STATUS, XB_TOP_ELEMENT, &listLines});
    Shot("browser-status-region");
    EXPECT_THAT(Texts(), ElementsAre("Строка 0", _, _, EndsWith("..."), _, _, _, "Строка 7"));
    EXPECT_EQ(OnScreen(Label("Строка 7")), QRect(0, 7 * 28, 480, 28));

    CDlgXMLBrowser::Find()->UpdateUI({XET_EXECUTE, XB_TOP_ELEMENT, nullptr});
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_THAT(SoftKeys(), Each(""));
}

TEST_F(BrowserWidgets, NoPageChangesNothingInAnyRegion)
{
    const std::pair<const char*, std::unique_ptr<CUIRegionBase> (*)()> REGIONS[] = {
        {"menu", &MakeRegion<CUIRegionTextMenu>},
        {"directory", &MakeRegion<CUIRegionDirectory>},
        {"text", &MakeRegion<CUIRegionTextScreen>},
        {"status", &MakeRegion<CUIRegionTextStatus>},
        {"image", &MakeRegion<CUIRegionImageScreen>},
        {"input", &MakeRegion<CUIRegionInput>},
        {"formatted", &MakeRegion<CDlgFormattedTextScreen>},
    };
    for (const auto& [pszName, make] : REGIONS)
    {
        const std::unique_ptr<CUIRegionBase> pRegion = make();
        pRegion->setGeometry(RECT_XMLBrowser);
        const Strings before = Describe(*pRegion);
        pRegion->Update(nullptr);
        EXPECT_EQ(Describe(*pRegion), before) << pszName;
    }
    EXPECT_EQ(CUIRegionTextStatus().geometry(), QRect(0, 0, 360, 200));
}

} // namespace
