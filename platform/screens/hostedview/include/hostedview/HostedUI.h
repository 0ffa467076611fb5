#pragma once

/// Registers the pages of hosted_feature_list.xml: the services that an account's hosted server keeps. From then on a
/// parked call that cannot be retrieved is also reported to the user.
void HostedUI_RegisterPages();
