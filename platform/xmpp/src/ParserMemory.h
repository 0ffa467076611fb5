// The library's XML parser, held to the bounds of the session that runs on its thread.
#pragma once

namespace NS_XMPP
{

class CReadingBounds;

/// From now on, the XML parser that the calling thread makes answers to `pBounds` for as long as it lives, until the
/// thread says otherwise: its blocks count among what the session holds, it stops at the start of a DOCTYPE and at a
/// start tag of more than XMPP_MOST_ATTRIBUTES attributes, it hands on a stanza as soon as the stanza's last byte has
/// been read, it asks the bounds before it hands on each piece of what it has read, and it tells them when it fails on
/// what it read. Null stops that for later parsers. A session's thread makes one parser, its connection's, and runs it
/// on that thread alone.
void WatchParsersWith(CReadingBounds* pBounds);

/// Whether the last parser that the calling thread made answers to the bounds. It does not where the loader has bound
/// the library's calls of the parser to the parser's own library rather than to this one (docs/porting.md).
bool LastParserWatched();

} // namespace NS_XMPP
