#include <testsupport/RuntimeFixture.h>

#include <logsink/Log.h>
#include <logsink/LogOptions.h>

using namespace testing;

namespace
{

using Logging = RuntimeFixture;

TEST_F(Logging, LevelsApplyPerModuleAndAMalformedListChangesNothing)
{
    ASSERT_TRUE(app_log_set_levels("ANY =3, 22=7"));
    for (const char* pszBad : {"", "ANY=", "ANY=7,x=1", "ANY=7,", "500=7", "ANY=-1", "ANY=7x"})
        EXPECT_FALSE(app_log_set_levels(pszBad)) << pszBad;

    app_log(6, APP_LOG_WARNING, "hidden\n");
    app_log(6, APP_LOG_ERROR, "error %d\n", 5);
    app_log(22, APP_LOG_DEBUG, "%s\n", "forged\n[6] \x1b[2J");
    app_log(-4000, APP_LOG_ERROR, "odd module");
    EXPECT_THAT(Log().Lines(), ElementsAre(FieldsAre(6, 3, "error 5"), FieldsAre(22, 7, "forged [6]  [2J"),
                                           FieldsAre(-4000, 3, "odd module")));
}

TEST_F(Logging, TheCommandLineSetsLevelAndFile)
{
    std::string words[] = {"phoneapp",    "-platform", "offscreen", "--log-file=" + Root().HostFolder() + "/tmp/log",
                           "--log-level", "6"};
    std::vector<char*> argv;
    for (std::string& strWord : words)
        argv.push_back(strWord.data());

    run_cmd_options options;
    run_cmd_parse(&options, 5, argv.data(), 0);
    EXPECT_FALSE(options.bLevelGiven) << "its value is missing";
    run_cmd_parse(&options, 6, argv.data(), 0);
    EXPECT_TRUE(options.bLevelGiven);
    ASSERT_TRUE(run_cmd_log_apply(&options));

    app_log_set_writer(nullptr);
    app_log(3, APP_LOG_INFO, "kept\n");
    app_log(3, APP_LOG_DEBUG, "dropped\n");
    EXPECT_EQ(Root().Read("/tmp/log"), "[3] info: kept\n");
}

} // namespace
