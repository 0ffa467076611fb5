/*
 * Times three configuration reads through the parameter store against three lookups in a standard
 * hash map that holds the default values. The map is filled and its keys are built before timing
 * starts, so the yardstick counts only the lookups.
 */
#include "Figure.h"

#include <paramdb/ConfigMapper.h>
#include <paramdb/ConfigParser.h>
#include <testsupport/DeviceRoot.h>

#include <unordered_map>

namespace
{

constexpr double kLimit = 4;

// A number, a text and a per-account number, as an incoming call reads them.
void ReadFromStore(benchmark::State& state)
{
    // Declared before the store starts, so it is destroyed only after configParser_Uninit() has
    // run.
    const DeviceRoot root;
    configParser_Init();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(configParser_GetConfigInt(cfg::CallWaitingSwitch));
        benchmark::DoNotOptimize(configParser_GetConfigString(cfg::CurrentRing));
        benchmark::DoNotOptimize(configParser_GetAccountInt(cfg::AccountAutoAnswerSwitch, 1));
    }
    configParser_Uninit();
}

void ReadFromMap(benchmark::State& state)
{
    std::unordered_map<std::string, std::string> values;
    // Where a name occurs twice, emplace keeps the first row.
    for (const CIniConfigInfo& row : CConfigMapper::GetAllConfig())
        values.emplace(row.pszName, row.pszDefault);

    const std::string keys[] = {cfg::CallWaitingSwitch, cfg::CurrentRing, cfg::AccountAutoAnswerSwitch};
    for (auto _ : state)
    {
        for (const std::string& strKey : keys)
            benchmark::DoNotOptimize(values.find(strKey));
    }
}

const Figure kConfigRead("config_read", kLimit, ReadFromStore, ReadFromMap);

} // namespace
