#pragma once

namespace KVA_BaseHelper
{

/// A rectangle in pixels; `right` and `bottom` lie just outside it.
struct chRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const chRect&) const = default;
};

} // namespace KVA_BaseHelper
