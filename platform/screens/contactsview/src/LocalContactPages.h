#pragma once

/// The list of groups, and the contacts of each as "local_contact_<id + 1>".
void RegisterLocalContactPages();
