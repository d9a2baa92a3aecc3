// What a failed libcurl transfer means for the application: whether it can
// have reached the service, and whether another attempt may help.
#pragma once

#include <curl/curl.h>

#include "sender/send_status.h"

// How far a transfer came before it failed.
enum class TransferStage {
    kNotConnected,  // no connection to the service (or its proxy) was made
    kConnected,     // connected, but not every byte of the body went out
    kBodySent,      // the whole request went out: the service may have it
};

struct TransferFailure {
    SendStatus status;
    bool retry;  // another attempt may help; it carries the same identity
};

// Classifies a transfer that ended with code (not CURLE_OK) at stage. The
// same code means "not sent" before the body went out and "may have been
// received" after it.
TransferFailure ClassifyTransferFailure(CURLcode code, TransferStage stage);
