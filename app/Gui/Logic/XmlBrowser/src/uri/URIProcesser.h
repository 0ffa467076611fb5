#pragma once

#include <string>
#include <string_view>

/// Runs the URIs of pages: "http:" and "https:" open a page on top of the current one, and "Dial:", "Key:", "Led:" and
/// "Command:" work the phone. Whatever it does not understand does nothing.
class CURIProcesser
{
public:
    /// By value, since what it does may close the page that holds the text.
    void ProcessURI(std::string strUri) const;
    static bool IsCommandURI(std::string_view uri);

    static void ProcessDial(const std::string& strNumber);

private:
    using Handler = void (*)(const std::string& strPayload);
    /// Null for a page URL and for an unknown scheme.
    static Handler FindCommandHandler(std::string_view uri);

    static void ProcessKey(const std::string& strName);
    static void ProcessLed(const std::string& strText);
    static void ProcessCommand(const std::string& strCommand);
};

CURIProcesser* GetURIProcesserInstance();

/// The numbers that a URI may give, counted from 1. A key id has six bits for the key: a higher number would reach
/// into another panel.
inline constexpr int URI_MAX_KEY = 64;
inline constexpr int URI_MAX_EXP_MODULE = 6;

inline bool IsFromOneTo(int nLast, int nNumber)
{
    return nNumber >= 1 && nNumber <= nLast;
}
