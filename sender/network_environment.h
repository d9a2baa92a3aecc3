// The sender's network behaviour comes from its configuration file alone:
// variables that libcurl or OpenSSL would otherwise read from the
// environment are removed before either starts.
#pragma once

// Removes every such variable from the process environment. Call before
// libcurl is initialised and before any thread starts.
void DropNetworkVariables();
