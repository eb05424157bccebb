/*
 * Holds the one process-wide download queue pointer, borrowed, and null until something is
 * installed.
 */
#include "framework/res/IDownloadTask.h"

namespace Halvern {

namespace {

IDownloadTaskQueue* s_Queue = nullptr;

}  // namespace

void IDownloadTaskQueue::Install(IDownloadTaskQueue* queue) { s_Queue = queue; }

IDownloadTaskQueue* IDownloadTaskQueue::Installed() { return s_Queue; }

}  // namespace Halvern
