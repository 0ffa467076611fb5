// usage: phonebench [NAME...]
// Prints "name ratio limit" for the named figures, or for all.
#include "Figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace
{

/// The two sides take turns, and each is judged by its best round: a busy machine only ever adds time.
constexpr int kRounds = 9;
constexpr double kSecondsPerRound = 0.05;

struct Sides
{
    double limit;
    Figure::Function pOurs = nullptr;
    Figure::Function pYardstick = nullptr;
    Figure::Quantity pOurAmount = nullptr;
    Figure::Quantity pYardstickAmount = nullptr;
    Figure::Timing eOurTiming = Figure::Timing::Wall;
};

std::map<std::string, Sides>& Figures()
{
    static std::map<std::string, Sides> s_figures;
    return s_figures;
}

class BestTime final : public benchmark::BenchmarkReporter
{
public:
    void Measure(Figure::Function pFunction, Figure::Timing eTiming = Figure::Timing::Wall)
    {
        benchmark::internal::Benchmark* pSide =
            benchmark::RegisterBenchmark("side", pFunction)->MinTime(kSecondsPerRound);
        if (eTiming == Figure::Timing::Reported)
            pSide->UseManualTime();
        else
            pSide->UseRealTime();
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::ClearRegisteredBenchmarks();
    }

    /// Not a number when a round failed.
    double Seconds() const { return m_bFailed ? NAN : m_seconds; }

private:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            if (run.error_occurred)
                std::fprintf(stderr, "%s\n", run.error_message.c_str());
            m_bFailed = m_bFailed || run.error_occurred;
            m_seconds = std::min(m_seconds, run.real_accumulated_time / static_cast<double>(run.iterations));
        }
    }

    double m_seconds = INFINITY;
    bool m_bFailed = false;
};

/// The smallest reading, or not a number when one failed.
class Smallest
{
public:
    void Read(Figure::Quantity pQuantity)
    {
        const double value = pQuantity();
        m_value = std::isnan(value) ? NAN : std::min(m_value, value);
    }
    double Value() const { return m_value; }

private:
    double m_value = INFINITY;
};

double Ratio(const Sides& sides)
{
    if (sides.pOurAmount != nullptr)
    {
        Smallest ours;
        Smallest yardstick;
        for (int nRound = 0; nRound < kRounds; ++nRound)
        {
            ours.Read(sides.pOurAmount);
            yardstick.Read(sides.pYardstickAmount);
        }
        return ours.Value() / yardstick.Value();
    }

    BestTime ours;
    BestTime yardstick;
    for (int nRound = 0; nRound < kRounds; ++nRound)
    {
        ours.Measure(sides.pOurs, sides.eOurTiming);
        yardstick.Measure(sides.pYardstick);
    }
    return ours.Seconds() / yardstick.Seconds();
}

bool Report(const std::string& strName)
{
    const auto it = Figures().find(strName);
    if (it == Figures().end())
    {
        std::fprintf(stderr, "no such figure: %s\n", strName.c_str());
        return false;
    }

    // Standard output holds the figures only; the note that one has started, which may be a minute before its line
    // comes, goes to standard error.
    std::fprintf(stderr, "phonebench: measuring %s\n", strName.c_str());
    const double ratio = Ratio(it->second);
    std::printf("%s %.2f %g\n", strName.c_str(), ratio, it->second.limit);
    std::fflush(stdout);
    return std::isfinite(ratio);
}

void PrintUsage(FILE* pOut)
{
    std::fputs("usage: phonebench [NAME...]\n"
               "Prints \"name ratio limit\" for the named figures, or for all: how many times as long the phone\n"
               "takes as its yardstick, and the most that it may take. The figures:\n",
               pOut);
    for (const auto& figure : Figures())
        std::fprintf(pOut, "  %s\n", figure.first.c_str());
}

/// The status to end with at once, after the usage, for --help or for an option that it does not know; nothing when
/// every word is a name.
std::optional<int> ReadOptions(const std::vector<std::string>& words)
{
    for (const std::string& strWord : words)
    {
        if (strWord == "--help" || strWord == "-h")
        {
            PrintUsage(stdout);
            return 0;
        }
        if (strWord.starts_with('-'))
        {
            std::fprintf(stderr, "phonebench: unknown option %s\n", strWord.c_str());
            PrintUsage(stderr);
            return 2;
        }
    }
    return std::nullopt;
}

} // namespace

Figure::Figure(const char* pszName, double limit, Function pOurs, Function pYardstick, Timing eOurs)
{
    Figures()[pszName] = {.limit = limit, .pOurs = pOurs, .pYardstick = pYardstick, .eOurTiming = eOurs};
}

Figure::Figure(const char* pszName, double limit, Quantity pOurs, Quantity pYardstick)
{
    Figures()[pszName] = {.limit = limit, .pOurAmount = pOurs, .pYardstickAmount = pYardstick};
}

int main(int argc, char** argv)
{
    std::vector<std::string> names(argv + 1, argv + argc);
    if (const std::optional<int> status = ReadOptions(names))
        return *status;
    if (names.empty())
    {
        for (const auto& figure : Figures())
            names.push_back(figure.first);
    }

    bool bAllMeasured = true;
    for (const std::string& strName : names)
        bAllMeasured = Report(strName) && bAllMeasured;
    return bAllMeasured ? 0 : 1;
}
