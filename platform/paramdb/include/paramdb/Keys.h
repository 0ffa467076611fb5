#pragma once

/// One constant for each row of Keys.def: `cfg::AccountEnable` is the text "AccountEnable".
namespace cfg
{
#define KEY(name, ...) inline constexpr char name[] = #name;
#define KEY_AS KEY
#define SECRET KEY
#include <paramdb/Keys.def>
#undef SECRET
#undef KEY_AS
#undef KEY
} // namespace cfg
