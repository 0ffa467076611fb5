#pragma once

// The transport of multicast pages. It keeps track of the groups that the phone listens to and of the pages that run,
// but moves no audio and opens no socket: <multicast/PagingSimulator.h> stands in for the network.
//
// Safe on any thread. Functions that answer with an int give 0 for success.

#include <multicast/PagingParam.h>

enum PAGING_EVENT : int
{
    PAGING_EVENT_RECEIVED = 1,
    PAGING_EVENT_ENDED = 2,
};

/// May be called on any thread. The record is good only during the call.
using PagingCallback = void (*)(PAGING_PARAM_T* pParam);

int paging_init();
/// Forgets all groups, pages and callbacks.
void paging_exit();
/// Above 0, each request is logged.
void paging_set_debug_level(int nLevel);
int paging_set_event_callback(int nEvent, PagingCallback pCallback);

/// These take the group from `remoteIp` and `udpPort`. Adding it twice, or removing an unknown one, fails.
int paging_add_listen(const PAGING_PARAM_T* pParam);
int paging_remove_listen(const PAGING_PARAM_T* pParam);

/// Connects a page with the voice service's local port. Starting one that runs is harmless.
int paging_start(const PAGING_PARAM_T* pParam);
/// nMode is a STOPPAGE. Fails for a page that does not run.
int paging_stop(const PAGING_PARAM_T* pParam, int nMode);
