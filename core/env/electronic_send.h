// The electronic send of the open document as the form's send action runs
// it: the applicant's send-done mark and send time around one transmission.
// The transmission itself (the message, the sender program and the link to
// it) lives above the core; the program registers it.
#pragma once

struct CValue;

// One transmission of the open document; true when the sender program
// ended with status "0".
using MessageTransmitter = bool (*)();

// Registers the transmission (null to remove it); answers the previous one.
MessageTransmitter SetMessageTransmitter(MessageTransmitter transmitter);

// Clears the applicant's bEdiDone, transmits, and on success sets its
// sEdiTijdstip to MakeSendTimestamp and bEdiDone to true. The document is
// not saved here: the accept that runs the send saves it. False without a
// document or a registered transmission, or when the transmission failed.
bool SendElectronicMessage();

// Today and now as "DD-MM-JJJJ om HH:MM:SS".
CValue MakeSendTimestamp();
