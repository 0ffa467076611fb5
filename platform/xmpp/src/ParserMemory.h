// What the library's XML parser holds, counted among what a session holds.
#pragma once

#include <cstddef>

namespace NS_XMPP
{

/// From now on, every XML parser that the calling thread makes counts its blocks into `*pHeld`, for as long as it
/// lives, until the thread says otherwise; null stops that for later parsers. The count changes on the thread that
/// takes or gives back a block, which is the parser's own.
void CountParsersInto(size_t* pHeld);

/// Whether the last parser that the calling thread made counts its blocks. It does not where the loader has bound the
/// library's call that makes a parser to the parser's own library rather than to this one (docs/porting.md).
bool LastParserCounted();

} // namespace NS_XMPP
