#pragma once

/// The contacts of each group, as "local_contact_<id + 1>".
void RegisterLocalContactPages();
