/*
 * Keeps the installed host in a file-local pointer; GetNodeHost falls back to a built-in default
 * whose hooks do nothing.
 */
#include "core/node/node_host.h"

namespace {

CNodeHost g_defaultHost;
CNodeHost* g_host = nullptr;

}  // namespace

CNodeHost::~CNodeHost() = default;

void CNodeHost::RefreshField(int, int) {}
void CNodeHost::QueueError(int, CScreenElement*) {}
void CNodeHost::QueueErrorTexts(const int*, CScreenElement*) {}
bool CNodeHost::CheckBeforeDiscard() {
    return true;
}

void SetNodeHost(CNodeHost* host) {
    g_host = host;
}

CNodeHost& GetNodeHost() {
    // Checked on every call, so SetNodeHost(nullptr) takes effect at once.
    return g_host ? *g_host : g_defaultHost;
}
