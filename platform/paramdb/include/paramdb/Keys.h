#pragma once

/// One constant for each row of Keys.def. `cfg::AccountEnable` is the text "AccountEnable".
namespace cfg
{
#define KEY(name, ...) inline constexpr char name[] = #name;
#include <paramdb/Keys.def>
#undef KEY
} // namespace cfg
