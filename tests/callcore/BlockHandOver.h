#pragma once

#include <cstddef>

/// Gives the block of one object, once that is deleted, to the next object of its size that this thread creates, as
/// allocators often do but never promise. For tests of what a new call record would inherit from an ended one if it
/// landed where that one was. Whatever else is allocated passes through unchanged.
///
/// One at a time. A program that uses it compiles BlockHandOver.cpp, which takes the place of the global operator new
/// and delete, but for the thread sanitizer, whose allocator does the same by itself.
class BlockHandOver
{
public:
    BlockHandOver(const void* pObject, size_t uSize);
    /// A block that nothing has taken goes back to the allocator.
    ~BlockHandOver();
    BlockHandOver(const BlockHandOver&) = delete;
    BlockHandOver& operator=(const BlockHandOver&) = delete;
};
