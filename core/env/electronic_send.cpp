/*
 * Runs one electronic send of the root document around a transmitter function kept in a file-level
 * pointer. SetMessageTransmitter swaps that pointer. The done mark is cleared first and set again,
 * after a fresh send time, only when a registered transmitter answers true.
 */
#include "core/env/electronic_send.h"

#include <string>

#include "core/doc/document_base.h"
#include "core/env/environment.h"
#include "core/value/value.h"

namespace {

MessageTransmitter g_transmitter = nullptr;

}  // namespace

MessageTransmitter SetMessageTransmitter(MessageTransmitter transmitter) {
    MessageTransmitter previous = g_transmitter;
    g_transmitter = transmitter;
    return previous;
}

bool SendElectronicMessage() {
    CProgramEnvironment* environment = HasEnvironment() ? GetEnvironment() : nullptr;
    CDocumentBase* document = environment ? environment->GetRootDocument() : nullptr;
    if (!document) return false;
    // Cleared before transmitting, so a missing or failed transmission leaves the mark false.
    document->SetEdiDone(false, CValue::FromBool(false));
    if (!g_transmitter || !g_transmitter()) return false;
    // The send time is written before the done mark is set.
    document->SetEdiSendTime(false, MakeSendTimestamp());
    document->SetEdiDone(false, CValue::FromBool(true));
    return true;
}

CValue MakeSendTimestamp() {
    std::string date, time;
    Today().Format("DD-MM-JJJJ", date);
    Now().Format("HH:MM:SS", time);
    return CValue::FromText(date + " om " + time);
}
