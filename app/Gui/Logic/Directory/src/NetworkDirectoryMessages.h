#pragma once

namespace NS_DIRECTORY
{

/// What the network directories do when their settings change. Both give the reply to the message.
int OnRemotePhoneBookChanged(int nDetail);
int OnHostedDirectoryChanged(int nSection);

} // namespace NS_DIRECTORY
