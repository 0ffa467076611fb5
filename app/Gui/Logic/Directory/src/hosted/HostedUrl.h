// The parts of an XSI directory URL.
#pragma once

#include <string>

namespace NS_DIRECTORY
{

/// The last part of the base URL; the kind of directory follows it.
inline constexpr std::string_view kDirectoriesPath = "/directories/";
inline constexpr char kGroupDirectory[] = "Group";
inline constexpr char kEnterpriseDirectory[] = "Enterprise";
/// By itself the list of custom directories; with "/name" one of them.
inline constexpr char kCustomDirectory[] = "CustomContact";

/// The path segment that tells the kind of directory, so that a host, user or custom directory of a similar name is
/// not mistaken for it. The whole URL when it has no such segment.
std::string_view DirectoryKindOf(std::string_view url);
bool IsCustomUrl(std::string_view url);

/// Appends "/" and a name from outside, encoded so that it stays one segment.
std::string AppendPathSegment(const std::string& strUrl, const std::string& strName);
std::string WithoutLastSegment(const std::string& strUrl);

std::string IntToString(int nNumber);

} // namespace NS_DIRECTORY
