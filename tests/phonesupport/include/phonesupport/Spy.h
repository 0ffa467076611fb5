#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Watches a library's plain function. The test program's definition takes the library's place in the whole process,
/// records the call and passes it on, also where the library calls it itself, for a function at global scope or of a
/// namespace or class that cmake/Interposable.list names. Write it once in a program, outside any namespace:
///
///     SPY_ON(bool, talkLogic_OnKeyPress, (int iKey), (iKey))
///     EXPECT_THAT(Spy::Calls("talkLogic_OnKeyPress"), ElementsAre("talkLogic_OnKeyPress(49)"));
#define SPY_ON(Result, name, parameters, arguments)                                                                    \
    Result name parameters                                                                                             \
    {                                                                                                                  \
        return Spy::Forwarder(#name, static_cast<Result(*) parameters>(&name)) arguments;                              \
    }

namespace Spy
{

/// The calls whose name starts with the prefix, from all threads and oldest first, as `name(1, "text", true)`.
std::vector<std::string> Calls(const std::string& strPrefix = "");
void Clear();

namespace Detail
{
void Record(std::string strCall);
void SetReplacement(const std::string& strName, std::any replacement);
std::any GetReplacement(const std::string& strName);
/// The library's own definition of a function that the program defines too. Aborts when there is none.
void* FindReal(void* pSpy);
} // namespace Detail

/// From now on a watched function runs this in place of its library's body. The signatures must be the same.
template <class Function>
void Replace(const std::string& strName, Function function)
{
    Detail::SetReplacement(strName, std::function(std::move(function)));
}

/// The library's own body of a watched function.
template <class Result, class... Parameters>
auto Real(Result (*pfnSpy)(Parameters...))
{
    return reinterpret_cast<decltype(pfnSpy)>(Detail::FindReal(reinterpret_cast<void*>(pfnSpy)));
}

/// For a replacement that looks around and then passes the call on:
///
///     Spy::Replace("UIManager_Init", [] { ...; Spy::CallReal(&UIManager_Init); });
template <class Result, class... Parameters, class... Arguments>
Result CallReal(Result (*pfnSpy)(Parameters...), Arguments&&... arguments)
{
    return Real(pfnSpy)(std::forward<Arguments>(arguments)...);
}

template <class Result, class... Parameters>
auto Forwarder(const char* pszName, Result (*pfnSpy)(Parameters...))
{
    return [=](Parameters... arguments) -> Result {
        std::string strArguments;
        ((strArguments += (strArguments.empty() ? "" : ", ") + testing::PrintToString(arguments)), ...);
        Detail::Record(pszName + ("(" + strArguments + ")"));

        const std::any replacement = Detail::GetReplacement(pszName);
        if (const auto* pFunction = std::any_cast<std::function<Result(Parameters...)>>(&replacement))
            return (*pFunction)(arguments...);

        EXPECT_FALSE(replacement.has_value()) << "the replacement of " << pszName << " has another signature";
        return Real(pfnSpy)(arguments...);
    };
}

} // namespace Spy
