#pragma once

#include <gmock/gmock.h>

/// What the consistency checks report while the function runs.
template <class Function>
std::string TracesOf(Function run)
{
    testing::internal::CaptureStderr();
    run();
    return testing::internal::GetCapturedStderr();
}

#define EXPECT_TRACE(statement, text) EXPECT_THAT(TracesOf([&] { statement; }), testing::HasSubstr(text))
